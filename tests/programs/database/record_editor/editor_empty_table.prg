* The editor on a table without records: EDIT has no record to show and
* ends at once; Ctrl+U drops the new record of APPEND, which leaves nothing
* to edit; a second APPEND keeps what is typed.
SET TALK OFF
USE NONE
EDIT
? "EDIT", RECCOUNT(), EOF()
APPEND
? "APPEND, Ctrl+U", RECCOUNT(), EOF()
APPEND
? "APPEND, Ctrl+W", RECCOUNT(), name
USE
