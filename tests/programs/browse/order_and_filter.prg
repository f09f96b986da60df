* The rows follow the table's order: the index (by name), SET DELETED ON
* (Dan is left out) and the filter (Cid is left out). Starting on Eve, the
* records before her fill the rows above; PgDn walks on to Fay, and past
* her beeps.
SET DELETED ON
USE people
INDEX ON name TO byname
SET FILTER TO age > 20
SEEK "Eve"
BROWSE NOEDIT
? "after BROWSE:", RECNO(), name
