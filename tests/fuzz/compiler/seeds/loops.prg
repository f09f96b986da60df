x = 1
DO WHILE x < 5
  IF x = 3
    LOOP
  ENDIF
  x = x + 1
ENDDO
FOR i = 10 TO 1 STEP -2
  ?? i
NEXT
