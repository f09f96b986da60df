* FOR with the default step, positive, negative and fractional steps, and
* steps whose sign is only known when the program runs.
FOR i = 1 TO 3
  ?? i
NEXT
? "after", i
?
FOR i = 10 TO 1 STEP -3
  ?? i
NEXT
? "after", i
?
FOR i = 0 TO 1 STEP 0.25
  ?? i
NEXT
?
FOR i = 5 TO 4
  ? "never"
NEXT
? "an empty loop leaves", i
?
s = 2
FOR i = 1 TO 7 STEP s
  ?? i
NEXT
?
s = -2
FOR i = 7 TO 1 STEP s
  ?? i
NEXT
?
* The limit is read at every test.
lim = 3
FOR i = 1 TO lim
  ?? i
  lim = 5
NEXT
?
* ENDFOR closes a FOR as NEXT does; EXIT and LOOP work inside.
FOR i = 3 TO -3 STEP -1
  IF i = 1
    LOOP
  ENDIF
  IF i = -2
    EXIT
  ENDIF
  ?? i
ENDFOR
? "after", i
