* Ports routed by QUORIX_LPT1 to QUORIX_LPT3, one case a line: LPT1 names
* a print queue the server does not have, LPT2 a device (a file here),
* LPT3 is left to the default device, missing in tests. A file named
* "cups:no-such-queue" lies in the directory: the queue is not taken for it.
? "LPT1 queue missing:", PRNTSTAT(1)
? "LPT2 device:", PRNTSTAT(2)
? "LPT3 device missing:", PRNTSTAT(3)
* The missing queue asks as a port that is not ready; after Ignore the
* text is dropped and the console shows it.
SET PRINTER TO LPT1
SET PRINT ON
? "seen on the console"
SET PRINT OFF
SET PRINTER TO LPT2
SET PRINT ON
SET CONSOLE OFF
? "printed on LPT2"
SET CONSOLE ON
SET PRINT OFF
SET PRINTER TO
? "done"
