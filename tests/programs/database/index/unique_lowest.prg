* INDEX ON ... UNIQUE keeps one record per key, the lowest numbered, and
* it keeps deleted records too: SET DELETED hides them only while it is on,
* and RECALL brings them back into the listing in key order.
SET DELETED ON
USE people
INDEX ON name TO byname UNIQUE
DO list WITH "unique, deleted hidden"
SET DELETED OFF
GO TOP
DO list WITH "unique, all"
GO 7
RECALL
SET DELETED ON
GO TOP
DO list WITH "after RECALL of Dave"
* SET UNIQUE ON makes every new index unique; a plain one keeps all.
SET UNIQUE ON
INDEX ON UPPER(name) TO byupper
DO list WITH "SET UNIQUE ON, UPPER(name)"
SET UNIQUE OFF
INDEX ON name TO byname
DO list WITH "not unique"
* GO to a record the unique index leaves out stands on its key.
SET UNIQUE ON
INDEX ON name TO byname
GO 4
? "GO 4:", RECNO(), name
SKIP -1
? "SKIP -1:", RECNO(), name
SET UNIQUE OFF
INDEX ON name TO byname
* The index numbers its keys: INDEXKEY and INDEXORD say which controls.
? "key:", INDEXKEY(0), "order:", INDEXORD(), "ext:", INDEXEXT()
CLOSE INDEX
? "closed:", "[" + INDEXKEY(0) + "]", INDEXORD()

PROCEDURE list
PARAMETERS title
? title
DO WHILE .NOT. EOF()
  ? " ", RECNO(), name, num
  SKIP
ENDDO
RETURN
