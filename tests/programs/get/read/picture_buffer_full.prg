* Pictures and messages fill the GET and PICTURE buffer (4000 bytes by
* default): the GET that does not fit is error 9.
v = "x"
long = REPLICATE("X", 200)
CLEAR
FOR i = 1 TO 100
  @ 0, 0 GET v PICTURE long MESSAGE long
  IF i >= 9
    ? "GETs so far", i
  ENDIF
NEXT
