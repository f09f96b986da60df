* More fields than half the screen stand one a line; more than a screen
* holds are shown a screenful at a time. With READEXIT on, Down ends the
* READ and shows the next screenful, Up the previous one, on the same
* record.
SET TALK OFF
USE WIDE
x = READEXIT(.T.)
EDIT
? RECNO(), f01, f20, f21, f22
USE
