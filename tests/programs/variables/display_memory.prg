* The layout of DISPLAY MEMORY: position, name, type, width, decimals and
* contents cut to 25 characters, then the total width of the strings.
count = 42
price = 19.95
negative = -3.5
flag = .F.
day = {07/04/1976}
long = "a text that is longer than the contents column"
empty = ""
DECLARE row[4], table[2, 3]
PUBLIC global
global = "global"
DO hide
LIST MEMORY TO PRINTER

PROCEDURE hide
PRIVATE count
count = "hidden"
DISPLAY MEMORY
RETURN
