* Deleted records with SET DELETED, and DELETE and RECALL over scopes.
USE log
DO list
SET DELETED ON
? "SET DELETED ON:"
DO list
GO 2
? "GO 2 still reaches a deleted record:", name, DELETED()
GO BOTTOM
SKIP -2
? "SKIP passes it over:", RECNO(), name
SET DELETED OFF
* DELETE alone marks the current record only.
GO 1
DELETE
DO list
* RECALL ALL recalls every record, also with SET DELETED on.
SET DELETED ON
RECALL ALL
SET DELETED OFF
DO list
* NEXT 2 from record 5 of 6 reaches 5 and 6; RECORD n only record n.
GO 5
DELETE NEXT 2
DELETE RECORD 2
DO list
* FOR alone walks every record; WHILE alone goes on from the current one.
RECALL FOR name > "d"
GO 1
DELETE WHILE name < "c"
DO list
GO 3
DELETE REST FOR name <> "e"
DO list
RECALL ALL WHILE .T.
DO list
* DELETE ALL with SET DELETED on ends at end of file.
SET DELETED ON
DELETE ALL
? "after DELETE ALL:", RECNO(), EOF()
GO TOP
? "nothing left to see:", RECNO(), EOF(), BOF()
SET DELETED OFF
* At end of file NEXT reaches nothing; from record 2 it reaches 2 to 4.
RECALL NEXT 3
DO list
GO 2
RECALL NEXT 3
DO list
CLOSE DATABASES
USE log
? "in the file:"
DO list

* One line: each record's name with its mark, then where the area stands.
PROCEDURE list
PRIVATE line
line = ""
GO TOP
DO WHILE .NOT. EOF()
  line = line + IIF(DELETED(), "*", " ") + TRIM(name)
  SKIP
ENDDO
? line
RETURN
