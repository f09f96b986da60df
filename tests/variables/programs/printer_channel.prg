* TYPE and LIST MEMORY TO PRINTER, SET PRINT and EJECT write to the printer
* channel, which writes to the file that QUORIX_PRINTER_FILE names.
TYPE notes TO PRINTER
amount = 12.5
LIST MEMORY TO PRINTER
SET PRINT ON
? "printed"
SET PRINT OFF
? "console only"
EJECT
