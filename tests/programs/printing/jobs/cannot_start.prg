* A job whose file cannot be written does not start: the box asks, Retry
* asks again, Ignore drops the printed text and the console shows it.
SET PRINTER TO GRAP
SET PRINT ON
? "on the console"
SET PRINT OFF
SET PRINTER TO
? "done"
