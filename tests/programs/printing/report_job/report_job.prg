* A report of three pages (two records a page) printed into a print job,
* which ends with the report.
USE stock
SET PRINTER TO GRAP
SET CONSOLE OFF
REPORT FORM stock TO PRINTER
* The report closed the printer: what follows is a job of its own.
SET PRINT ON
? "AFTERWARDS"
SET PRINT OFF
SET CONSOLE ON
SET PRINTER TO
? "printed", PAGENO(0)
