* With a page of 5 lines and a top margin of 2, @ 7 wraps to row 2 of the
* next page and @ 11 to row 1, which lies above the margin: the text stays
* on the row where the printer stands instead of ejecting page after page.
* A column left of the position writes "**" where the printer stands.
SET PRINTER TO pages.prn
SET TOPMARGIN TO 2
SET MARGIN TO 3
x = PAGELTH(5)
SET DEVICE TO PRINTER
@ 1, 2 SAY "one"
@ 7, 0 SAY "seven"
@ 11, 4 SAY "eleven"
@ 2, 0 SAY "left"
SET DEVICE TO SCREEN
? PROW(), PCOL()
SET PRINTER TO
