* UPDATE: the records of another area change those with the same key.
USE stock
SELECT 2
USE sales
SELECT 3
USE salesout
SELECT 4
USE wrong
SELECT 1
* Both in key order: several sales of one code all reach its record.
UPDATE ON code FROM sales REPLACE qty WITH qty - sales->n, sold WITH sold + 1
DO show
* RANDOM: the other table in any order, each key sought in the index.
INDEX ON code TO bycode
UPDATE ON code FROM salesout REPLACE qty WITH qty + salesout->n RANDOM
SET INDEX TO
DO show
* A scope limits the records changed: NEXT 3 from record 1 reaches a to c.
GO TOP
UPDATE NEXT 3 ON code FROM sales REPLACE sold WITH sold + 10
DO show
* A key field of another type, or missing, is error 95.
UPDATE ON code FROM wrong REPLACE qty WITH 0
UPDATE ON qty FROM sales REPLACE qty WITH 0
UPDATE ON code FROM A REPLACE qty WITH 0
DO show
CLOSE DATABASES

PROCEDURE show
PRIVATE line
line = ""
GO TOP
DO WHILE .NOT. EOF()
  line = line + " " + TRIM(code) + LTRIM(STR(qty)) + "/" + LTRIM(STR(sold))
  SKIP
ENDDO
? line
RETURN
