* SET PROGRESS ON shows the progress window of long operations (in batch
* runs a note on standard error when one starts); it starts off, and SET
* TALK, which only keeps its value, does not show it.
USE log
SET TALK ON
? "talk on"
DELETE ALL
SET PROGRESS ON
? "progress on"
RECALL ALL
SET PROGRESS OFF
? "progress off"
DELETE ALL
? "done"
