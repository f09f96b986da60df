* The GET list is full after 128 GETs: the next one is error 9.
PUBLIC v
v = "x"
CLEAR
FOR i = 1 TO 200
  @ 0, 0 GET v
  IF i >= 128
    ? "GETs so far", i
  ENDIF
NEXT
