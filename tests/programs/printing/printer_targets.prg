* SET PRINTER TO chooses where printed output lands: a one-letter name
* other than 1 to 3 is a file, NUL swallows the text, a port name (with or
* without the colon, any case) goes to the printer file the run names, and
* each file target is appended to.
SET PRINTER TO A
SET PRINT ON
? "to file A"
SET PRINT OFF
SET PRINTER TO NUL
SET PRINT ON
? "lost"
SET PRINT OFF
SET PRINTER TO report.prn
SET PRINT ON
? "first"
SET PRINT OFF
SET PRINTER TO lpt2:
SET PRINT ON
? "port two"
SET PRINT OFF
SET PRINTER TO report.prn
SET PRINT ON
? "second"
SET PRINT OFF
SET PRINTER TO Prn
SET PRINT ON
? "port one"
SET PRINT OFF
? "PRNTSTAT(1) with a printer file:", PRNTSTAT(1)
SET PRINTER TO
? "done"
