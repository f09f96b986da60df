* BROWSE's grid is a window of its own: with all ten window slots taken,
* one of them by a program window named like BROWSE's title, BROWSE still
* opens, and the program's window stays open and its own afterwards.
DEFINE WINDOW browse FROM 2, 2 TO 6, 30
@ 1, 1 SAY "the program's own"
i = 1
DO WHILE i <= 9
  DEFINE WINDOW ("w" + LTRIM(STR(i))) FROM 1, 1 TO 3, 20
  i = i + 1
ENDDO
ACTIVATE WINDOW CONSOLE
USE people
BROWSE
? "after BROWSE:", WINDOW()
ACTIVATE WINDOW browse
? "activated:", WINDOW()
