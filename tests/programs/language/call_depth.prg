* Twenty-four nested calls work; the twenty-fifth raises error 14.
DO nest WITH 1
? "never printed: the error box ends the run"

PROCEDURE nest
PARAMETERS level
?? STR(level, 3)
IF level = 24
  ? "24 calls deep"
ENDIF
DO nest WITH level + 1
