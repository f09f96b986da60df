* ON KEY routines run when their key is read; the key itself does not reach
* the program. ON ESCAPE likewise, and a removed routine lets the key
* through.
ON KEY LABEL F2 DO help
ON ESCAPE DO escaped
k = INKEY(0)
? "the program read", k
k = INKEY(0)
? "then", k
ON KEY F2
k = INKEY(0)
? "without the routine F2 is", k

PROCEDURE help
? "help for F2"

PROCEDURE escaped
? "escape pressed"
