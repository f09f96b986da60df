* Work areas on the table t: moves, changes, filters, relations and memos.
USE t
GO BOTTOM
SKIP -1
? RECNO(), name, qty, ok, day, BOF(), EOF(), RECCOUNT()
REPLACE qty WITH qty * 2, remark WITH "memo text " + name
APPEND BLANK
REPLACE name WITH "new", day WITH DATE()
DELETE RECORD 2
SET DELETED ON
GO TOP
SET FILTER TO qty > 1
SKIP
? name, DELETED()
SET FILTER TO
RECALL ALL
SELECT 2
USE u ALIAS again
SELECT 1
SET RELATION TO RECNO() INTO 2
? again->name, remark
LIST STRUCTURE
CLOSE DATABASES
