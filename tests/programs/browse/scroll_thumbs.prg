* The grid's scroll bars as a routine run from BROWSE (F2) reads them:
* the wide table needs both, the vertical thumb on the top record and the
* horizontal one on the first character column shown (GETSCROLL gives
* them + 1); three narrow records need neither (GETSCROLL 0).
thumbs = ""
start = ""
ON KEY LABEL F2 DO THUMBS
USE wide
BROWSE NOEDIT
? "wide at the start:", start, "then:", thumbs
USE people
BROWSE NOEDIT
? "three records:", thumbs

PROCEDURE THUMBS
IF LEN(thumbs) = 0
  start = STR(GETSCROLL(1), 3) + STR(GETSCROLL(0), 3)
ENDIF
thumbs = STR(GETSCROLL(1), 3) + STR(GETSCROLL(0), 3)
RETURN
