* One cell edited in BROWSE: Bob's town becomes Kyiv.
USE people
GO 2
BROWSE
? "after BROWSE:", RECNO(), CITY
