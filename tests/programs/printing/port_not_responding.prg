* A port whose device cannot be opened asks "This printer is not
* responding."; Retry asks again, Ignore drops the printed text and the
* console shows it instead, and the next good open prints again.
SET PRINTER TO LPT3
SET PRINT ON
? "seen on the console"
SET PRINT OFF
SET PRINTER TO ok.prn
SET PRINT ON
SET CONSOLE OFF
? "printed"
SET CONSOLE ON
SET PRINT OFF
SET PRINTER TO
? "done"
