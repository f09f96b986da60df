* TOTAL, one case per line: the target's records as region, item, QTY,
* PRICE and the memo text of the group's first record.
ON ERROR DO failed
USE sales
TOTAL ON region TO totals
DO show WITH "every Numeric field"
TOTAL ON region TO totals FIELDS qty
DO show WITH "FIELDS qty"
SET DELETED ON
TOTAL ON region TO totals
DO show WITH "SET DELETED ON"
SET DELETED OFF
TOTAL ON region TO totals FOR item <> "nuts"
DO show WITH "FOR"
GO 4
TOTAL ON region TO totals NEXT 3
DO show WITH "NEXT 3 from record 4"
TOTAL ON qty > 3 TO totals
DO show WITH "a Logical key"
INDEX ON region TO byregion
TOTAL ON region TO totals
DO show WITH "in index order"
SET INDEX TO
* The target may be no file that an area has open, the source's own least.
TOTAL ON region TO sales
? "TOTAL onto its own source leaves", LTRIM(STR(RECCOUNT())), "records"
SELECT 2
USE totals
SELECT 1
TOTAL ON region TO totals
SORT TO totals ON region
SELECT 2
? "TOTAL and SORT onto another area's table leave it", LTRIM(STR(RECCOUNT())), "records"
SELECT 1
SORT TO sales ON region
CLOSE DATABASES
* The files written are left out of the comparison.
ERASE totals.dbf
ERASE totals.dbt
ERASE byregion.ndx

PROCEDURE show
PARAMETERS title
PRIVATE line
SELECT 2
USE totals
line = ""
DO WHILE .NOT. EOF()
  line = line + TRIM(region) + " " + TRIM(item) + " " + LTRIM(STR(qty, 3)) + " " + ;
    LTRIM(STR(price, 7, 2)) + IIF(LEN(remark) > 0, " [" + remark + "]", "") + ";"
  SKIP
ENDDO
? title + ":", line
USE
SELECT 1
RETURN

PROCEDURE failed
? "error", ERROR()
RETURN
