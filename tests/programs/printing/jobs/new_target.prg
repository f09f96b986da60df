* A job ends when another target is set, and at the end of the run:
* the text after the change goes to the file, not to the job's page.
SET PRINTER TO GRAP
SET PRINT ON
? "JOBONE"
SET PRINTER TO infile.txt
? "INFILE"
SET PRINTER TO GRAP
? "JOBTWO"
