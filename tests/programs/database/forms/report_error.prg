* An expression of the form fails on the third record: the error is
* raised, the lines printed so far stay in the file, which is closed, and
* the print switch is as it was.
USE stock
REPORT FORM badval TO FILE partial.txt
? "after the error"
SET PRINTER TO printed.prn
REPORT FORM badval TO PRINTER
? "print switch off again:", PRNFLG()
