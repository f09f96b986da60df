* GETs of array elements and of table fields (plain and through an
* alias) store back into the element and into the current record.
DIMENSION a[3], g[2, 2]
a[1] = "one"
a[2] = "two"
a[3] = "six"
g[2, 1] = 5
CLEAR
@ 1, 0 GET a[2]
@ 2, 0 GET a[3]
@ 3, 0 GET g[2, 1] PICTURE "99"
READ
? "elements", a[1], a[2], a[3], g[2, 1]
USE PEOPLE
GO 2
@ 1, 0 GET name
@ 2, 0 GET people->age
@ 3, 0 GET born
@ 4, 0 GET member
READ
? "fields", name, age, DTOC(born), member
USE
