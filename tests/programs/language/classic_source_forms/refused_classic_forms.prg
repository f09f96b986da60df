* Classic forms this runtime cannot run as written, each refused with what
* to write instead; the program does not run.
a = "AB"
? a == "AB"
IF a == "A"
ENDIF
PRIVATE ALL LIKE t*
PRIVATE ALL EXCEPT t*
PRIVATE ALL
USE people AGAIN
USE people ALIAS p AGAIN
ON ERROR DO handler WITH 1
ON ESCAPE DO handler WITH a, 2
? ALIAS()
TEXT
this block has no end

PROCEDURE handler
RETURN
