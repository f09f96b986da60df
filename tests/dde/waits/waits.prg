* Waits for the user in the middle of statements, one after the other;
* PLACE tells the partner where it waits. Partners are answered there,
* but nothing they send may move or close the tables meanwhile. INKEY(0)
* last waits between statements, until a partner sets STOP to "yes".
PUBLIC greeting, place, stop
greeting = "hello"
stop = "no"
USE people
GO 2
place = "browse"
BROWSE
? "after browse at", RECNO(), TRIM(name)
place = "menu"
@ 1, 1 PROMPT "One"
@ 2, 1 PROMPT "Two"
choice = 1
MENU TO choice
? "after menu at", RECNO(), "chose", choice
place = "memo"
text = MEMOEDIT("memo text")
? "after memo at", RECNO()
* A listing pauses after a screenful: the table needs more records.
DO WHILE RECCOUNT() < 30
  APPEND BLANK
  REPLACE name WITH "R" + LTRIM(STR(RECNO()))
ENDDO
GO TOP
place = "list"
DISPLAY ALL name
? "after list at", RECNO(), EOF()
place = "inkey"
DO WHILE TRIM(stop) <> "yes"
  k = INKEY(0)
ENDDO
? "greeting", greeting, "at", RECNO(), TRIM(name)
