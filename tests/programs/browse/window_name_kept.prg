* BROWSE's grid is a window of its own: a program window with BROWSE's
* title stays the program's, open and unchanged, after BROWSE.
DEFINE WINDOW browse FROM 2, 2 TO 6, 30
@ 1, 1 SAY "the program's own"
ACTIVATE WINDOW CONSOLE
USE people
BROWSE
? "after BROWSE:", WINDOW()
ACTIVATE WINDOW browse
? "activated:", WINDOW()
