* SORT in one case per line, each from record 2: the names in the order
* of the sorted table.
ON ERROR DO failed
USE people
GO 2
SORT TO sorted ON amount
DO show WITH "amount by value"
GO 2
SORT TO sorted ON amount /D
DO show WITH "amount descending"
GO 2
SORT TO sorted ON kin
DO show WITH "equal keys keep record order"
GO 2
SORT TO sorted ON kin /D
DO show WITH "descending: equal keys in reverse record order"
GO 2
SORT TO sorted ON kin /C
DO show WITH "without case"
GO 2
SORT TO sorted ON kin /DC
DO show WITH "without case, descending"
GO 2
SORT TO sorted ON kin, name /D
DO show WITH "two fields"
GO 2
SORT TO sorted ON born
DO show WITH "a date"
GO 2
SORT TO sorted ON name FOR amount < 0
DO show WITH "FOR"
GO 2
SORT TO sorted ON name /D NEXT 3
DO show WITH "NEXT 3 from record 2"
GO 2
SORT TO sorted ON name RECORD 5
DO show WITH "RECORD 5"
GO 2
SORT TO sorted ON amount REST
DO show WITH "REST from record 2"
GO 2
SORT TO sorted ON name /D WHILE amount < 0
DO show WITH "WHILE from record 2"
SET DELETED ON
GO 2
SORT TO sorted ON amount
DO show WITH "SET DELETED ON"
SET DELETED OFF
SET FILTER TO kin = "ab"
GO 2
SORT TO sorted ON name /D
DO show WITH "SET FILTER"
SET FILTER TO
INDEX ON name TO byname
GO 2
SORT TO sorted ON amount /D NEXT 3
DO show WITH "in name order, NEXT 3 from record 2"
SET INDEX TO
ERASE sorted.dbf
SORT TO sorted ON name, amount
? "fields of two types make no table:", .NOT. FILE("sorted.dbf")
CLOSE DATABASES
* The files written are left out of the comparison.
ERASE sorted.dbf
ERASE byname.ndx

* Lists the sorted table in one line.
PROCEDURE show
PARAMETERS title
PRIVATE line
SELECT 2
USE sorted
line = ""
DO WHILE .NOT. EOF()
  line = line + TRIM(name) + IIF(DELETED(), "*", "") + " "
  SKIP
ENDDO
? title + ":", line
USE
SELECT 1
RETURN

PROCEDURE failed
? "error", ERROR()
RETURN
