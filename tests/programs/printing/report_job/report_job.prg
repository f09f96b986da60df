* A report of three pages (two records a page) printed into a print job.
USE stock
SET PRINTER TO GRAP
SET CONSOLE OFF
REPORT FORM stock TO PRINTER
SET CONSOLE ON
SET PRINTER TO
? "printed", PAGENO(0)
