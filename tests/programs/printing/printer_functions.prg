* PROW, PCOL, SETPRC, PAGELTH, PAGENO, PRNFLG and PRNTSTAT, one case a
* line: what each returns and what it leaves behind.
SET PRINTER TO out.prn
SET DEVICE TO PRINTER
@ 2, 5 SAY "abc"
SET DEVICE TO SCREEN
? "after @ 2,5 SAY abc:", PROW(), PCOL()
? "PROW(7) returns the old row:", PROW(7), PROW()
? "PCOL(0) sets nothing:", PCOL(0), PCOL()
? "SETPRC(3, 4):", SETPRC(3, 4), PROW(), PCOL()
? "PAGELTH() default:", PAGELTH()
? "PAGELTH(20):", PAGELTH(20), PAGELTH()
? "PAGELTH(0) keeps it:", PAGELTH(0), PAGELTH()
? "PAGENO(1) twice:", PAGENO(1), PAGENO(1), PAGENO(0)
? "PRNFLG() off:", PRNFLG()
SET PRINT ON
SET CONSOLE OFF
x = PRNFLG()
SET CONSOLE ON
SET PRINT OFF
? "PRNFLG() on:", x
? "PRNTSTAT(4):"
? PRNTSTAT(4)
