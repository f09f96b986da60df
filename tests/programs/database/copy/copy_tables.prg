* COPY TO and APPEND FROM between tables, one case per line: what the
* target table holds afterwards (name, a * for a deleted record, and the
* memo text in brackets when there is one).
ON ERROR DO failed
USE people
COPY TO all
DO show WITH "COPY TO, memo texts included", "all"
GO TOP
COPY TO names FIELDS name, remark NEXT 2
DO show WITH "FIELDS, NEXT 2 from the top", "names"
GO 3
COPY TO some NEXT 2
DO show WITH "NEXT 2 from record 3", "some"
COPY TO some RECORD 5
DO show WITH "RECORD 5", "some"
GO 5
COPY TO some REST
DO show WITH "REST from record 5", "some"
GO 2
COPY TO some WHILE city <> "Bonn"
DO show WITH "WHILE from record 2", "some"
COPY TO some FOR city = "Oslo"
DO show WITH "FOR", "some"
SET DELETED ON
COPY TO some
DO show WITH "SET DELETED ON", "some"
SET DELETED OFF
SET FILTER TO amount > 2
COPY TO some
DO show WITH "SET FILTER", "some"
SET FILTER TO
INDEX ON city + name TO bycity
COPY TO some
DO show WITH "in index order", "some"
SET INDEX TO
SORT TO some ON city /D, name
DO show WITH "SORT, memo texts included", "some"
* A table is never its own target or source: it would grow under its
* own walk.
COPY TO people
? "COPY TO itself leaves", LTRIM(STR(RECCOUNT())), "records"
APPEND FROM people
? "APPEND FROM itself leaves", LTRIM(STR(RECCOUNT())), "records"
* A file open in another area is that area's table: COPY TO appends to it.
SELECT 2
USE plain
SELECT 1
COPY TO plain FOR name = "a"
SELECT 2
? "COPY TO the table of another area:", LTRIM(STR(RECCOUNT())), "records"
USE
SELECT 1
USE plain
* Fields of another name are not the same fields, whatever their types
* and widths, nor are fields of other decimals.
APPEND FROM swapped
DO list WITH "APPEND FROM fields in another order"
USE swapped
APPEND FROM plain FOR name = "pat"
GO BOTTOM
? "APPEND FROM fields of other decimals:", TRIM(name), TRIM(city), amount
USE plain
INDEX ON name TO plainname
APPEND FROM people FIELDS name FOR city = "Rome"
SEEK "eve"
? "APPEND FROM FIELDS under an index: eve found", FOUND(), "with city [" + city + "]"
GO TOP
? "the index lists:", name, amount
SKIP
?? name
CLOSE DATABASES
* The files written are left out of the comparison.
ERASE all.dbf
ERASE all.dbt
ERASE names.dbf
ERASE names.dbt
ERASE some.dbf
ERASE some.dbt
ERASE bycity.ndx
ERASE plainname.ndx

* The target's records in one line.
PROCEDURE show
PARAMETERS title, file
SELECT 2
USE (file)
DO list WITH title
USE
SELECT 1
RETURN

* The current table's records in one line.
PROCEDURE list
PARAMETERS title
PRIVATE line
GO TOP
line = ""
DO WHILE .NOT. EOF()
  line = line + TRIM(name) + IIF(DELETED(), "*", "")
  IF TYPE("remark") = "M"
    IF LEN(remark) > 0
      line = line + "[" + remark + "]"
    ENDIF
  ENDIF
  line = line + " "
  SKIP
ENDDO
? title + ":", line
RETURN

PROCEDURE failed
? "error", ERROR()
RETURN
