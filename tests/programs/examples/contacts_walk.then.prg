* What the walk-through left behind: the contacts in both index orders
* and a search by name. Then the table and its indexes go, since a table
* header carries the day it was written.
USE contacts INDEX conname, concity
? "By name:"
LIST name OFF
SET ORDER TO 2
? "By city:"
LIST city, name OFF
SET ORDER TO 1
SEEK "EVE"
? "Eve found:", FOUND(), TRIM(city)
USE
ERASE contacts.dbf
ERASE conname.ndx
ERASE concity.ndx
