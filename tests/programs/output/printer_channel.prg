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
* With the device switched to the printer, @ ... SAY reaches the printer
* alone: neither the console nor the alternate file sees it.
SET ALTERNATE TO alt
SET ALTERNATE ON
SET DEVICE TO PRINTER
@ 3, 10 SAY "x"
SET DEVICE TO SCREEN
SET ALTERNATE OFF
SET ALTERNATE TO
