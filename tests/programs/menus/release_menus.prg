* Releasing menus and bars. A bar releases the menus attached to it, each
* once even where bars are attached to each other; a bar is never
* attached to itself; a released menu leaves every bar that held it; and
* releasing the active bar takes the menu bar away. Each probe line names
* the menus asked for, "error 91" after each one that is gone.
ON ERROR DO handler
DEFINE MENU File PROMPT "Open"
DEFINE MENU BAR Self ATTACH File, Self
ACTIVATE MENU Self
k = INKEY(0)
RELEASE MENU Self
? "Self released:"
DO probe WITH "Self"
DO probe WITH "File"
DEFINE MENU Edit PROMPT "Copy"
DEFINE MENU B
DEFINE MENU BAR A ATTACH Edit, B
DEFINE MENU BAR B ATTACH A
RELEASE MENU A
? "A released:"
DO probe WITH "A"
DO probe WITH "B"
DO probe WITH "Edit"
DEFINE MENU One PROMPT "First"
DEFINE MENU Two PROMPT "Second"
DEFINE MENU BAR P ATTACH One, Two
DEFINE MENU BAR Q ATTACH Two, One
RELEASE MENU Two
? "Two released:"
DO probe WITH "Two"
DO probe WITH "P"
ACTIVATE MENU Q
k = INKEY(0)
RELEASE MENU Q
? "Q released:"
DO probe WITH "One"
k = INKEY(0)

PROCEDURE probe
PARAMETERS name
?? " " + name
ACTIVATE MENU (name)
RETURN

PROCEDURE handler
?? " error", LTRIM(STR(ERROR()))
RETURN
