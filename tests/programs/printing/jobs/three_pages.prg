* Three pages of a print job: positioned text, an eject while neither
* switch is on (the job must stay open), then a page filled by lines.
SET PRINTER TO GRAP
SET DEVICE TO PRINTER
@ 0, 0 SAY "FIRST"
@ 1, 0 SAY "SECOND"
@ 3, 20 SAY "AWAY"
SET DEVICE TO SCREEN
EJECT
SET DEVICE TO PRINTER
@ 5, 10 SAY "ROWFIVE"
SET DEVICE TO SCREEN
SET PRINT ON
? "NEXTLINE"
x = PAGELTH(20)
DO WHILE PROW() < 19
  ? "FILL"
ENDDO
? "THIRD"
SET PRINT OFF
? PROW(), PCOL()
