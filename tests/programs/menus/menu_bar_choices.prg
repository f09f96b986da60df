* A bar of four menus: items with an empty place between them, a menu
* without items (a command on the bar itself), and one at the right end.
* Each choice reports its menu and item; a greyed item or menu cannot be
* chosen (the key x ends the first round).
SET EVENTMASK TO 2
DEFINE MENU File PROMPT "Open;;Close"
DEFINE MENU Find PROMPT "Next;Previous"
DEFINE MENU Quit
DEFINE MENU "\aHelp" PROMPT "Index;About"
DEFINE MENU BAR Main ATTACH File, Find, Quit, "\aHelp"
ACTIVATE MENU Main
SET MENU 4, 1 OFF
SET MENU 2 OFF
DO WHILE .T.
  k = CHKEVENT()
  IF k = 1
    EXIT
  ENDIF
  ? "event", LTRIM(STR(k)), "menu", LTRIM(STR(HMENU())), "item", LTRIM(STR(VMENU()))
ENDDO
* The screen while Find is greyed.
k = INKEY(0)
SET MENU 2 ON
WAIT
? "event", LTRIM(STR(EVENT())), "menu", LTRIM(STR(HMENU())), "item", LTRIM(STR(VMENU()))
* A plain menu activated leaves the bar as it is; DEACTIVATE MENU takes
* the bar away and the window has its rows back.
ACTIVATE MENU File
k = INKEY(0)
DEACTIVATE MENU
k = INKEY(0)
