* Index files that are damaged or foreign are refused with error 80
* before anything past their pages is read: a key type other than 0 or 1,
* sizes that disagree, a page count past the keys per page, a next free
* page beyond the file. A sound one beside them opens.
SELECT 2
USE other
SELECT 1
USE names
SET INDEX TO badtype
SET INDEX TO badsize
SET INDEX TO short
SET INDEX TO badpage
? "open with a damaged page:", INDEXKEY(0)
GO TOP
SET INDEX TO good
GO TOP
? "good:", INDEXKEY(0), RECNO(), TRIM(name)
SKIP
? "good:", RECNO(), TRIM(name)
* A key longer than 244 characters cannot be stored (error 92).
INDEX ON name + name TO toolong
? "too long:", INDEXKEY(0)
* An index open in another area cannot be made again here (error 87).
INDEX ON name TO byname
SELECT 2
INDEX ON name TO byname
SET INDEX TO byname
SELECT 1
? "still here:", INDEXKEY(0)
* A name that is not a field of the table (error 64).
INDEX ON name + nosuch TO other
* REINDEX without a table (error 81).
SELECT 3
REINDEX
