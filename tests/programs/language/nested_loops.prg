* Nested DO WHILE and FOR loops with LOOP and EXIT at each level.
i = 0
DO WHILE i < 5
  i = i + 1
  IF i = 2
    LOOP
  ENDIF
  j = 0
  DO WHILE .T.
    j = j + 1
    IF j > i
      EXIT
    ENDIF
    IF j = 2
      LOOP
    ENDIF
    ?? j
  ENDDO
  ? "row", i
  IF i = 4
    EXIT
  ENDIF
ENDDO
? "after the loop i is", i
FOR k = 1 TO 3
  FOR m = 1 TO 3
    IF m = 2
      LOOP
    ENDIF
    IF k = 3
      EXIT
    ENDIF
    ? k, m
  NEXT m
NEXT
? "k", k, "m", m
