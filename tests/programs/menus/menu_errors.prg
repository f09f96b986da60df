* The limits of the menus, one case a line: 20 menus, 20 on a bar and
* 32 prompts fit, one more is an error; a menu that does not exist cannot
* be attached or activated. Names keep 24 characters and are found in any
* case.
ON ERROR DO handler
FOR i = 1 TO 20
  DEFINE MENU ("M" + LTRIM(STR(i))) PROMPT "Item"
NEXT
? "21st menu:"
DEFINE MENU Extra
RELEASE MENU M20
? "attaching an unknown menu:"
DEFINE MENU BAR Main ATTACH Nosuch
? "21st menu on a bar:"
FOR i = 1 TO 21
  DEFINE MENU BAR Main ATTACH M1
NEXT
? "activating an unknown menu:"
ACTIVATE MENU Nosuch
RELEASE MENU Main
RELEASE MENU M19
? "a long name cut to 24:"
DEFINE MENU Abcdefghijklmnopqrstuvwxyz PROMPT "One"
ACTIVATE MENU ABCDEFGHIJKLMNOPQRSTUVWX
?? " found"
? "33rd prompt:"
FOR i = 1 TO 33
  @ 20, 40 + i PROMPT CHR(64 + i)
NEXT

PROCEDURE handler
?? " error", LTRIM(STR(ERROR()))
RETURN
