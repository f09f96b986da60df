* Error and key routines, and errors answered in turn.
ON ERROR DO fixit
tries = 0
d = 0
x = 10 / d
y = nosuch + 1
ON ERROR
ON KEY LABEL F2 DO help
ON ESCAPE DO escaped
k = INKEY(0)
? k, INKEY()
z = 1 / 0
QUIT

PROCEDURE fixit
tries = tries + 1
IF d = 0
  d = 2
  RETRY
ENDIF

PROCEDURE help
? "help"

PROCEDURE escaped
? "escape"
