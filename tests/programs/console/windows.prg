* Named windows: creation, the current window's name, activation by name
* and by number, release, and the failures of each.
ON ERROR DO report
DEFINE WINDOW orders FROM 2, 10 TO 6, 40
@ 1, 1 SAY "in orders"
? "current:", WINDOW()
DEFINE WINDOW AVeryLongWindowNameThatGoesOn FROM 8, 0 TO 12, 30
? "long name:", WINDOW(), LEN(WINDOW())
ACTIVATE WINDOW AVeryLongWindowNameThatGoesOnAndOn
? "same 19 characters:", WINDOW()
ACTIVATE WINDOW console
? "back:", WINDOW()
ACTIVATE WINDOW (1)
? "by number 1:", WINDOW()
ACTIVATE WINDOW (0)
? "by number 0:", WINDOW()
ACTIVATE WINDOW (5)
? "empty slot 5 keeps:", WINDOW()
ACTIVATE WINDOW (11)
ACTIVATE WINDOW (.T.)
ACTIVATE WINDOW nosuch
RELEASE WINDOW nosuch
DEFINE WINDOW orders FROM 0, 0 TO 20, 70
? "again:", WINDOW(), ROW(), COL()
x = INKEY(0)
RELEASE WINDOW orders
? "after release:", WINDOW()
ACTIVATE WINDOW orders
i = 1
DO WHILE i <= 10
  DEFINE WINDOW ("W" + LTRIM(STR(i))) FROM i, i TO i + 3, i + 20
  i = i + 1
ENDDO
? "after ten more:", WINDOW()
DEACTIVATE WINDOW
? "deactivated:", WINDOW()
RETURN

PROCEDURE report
? "error", ERROR()
RETURN
