* LIST and DISPLAY STRUCTURE: the fields of every type, the record count
* (a pending append included) and the date of the last update.
USE kinds
LIST STRUCTURE
APPEND BLANK
DISPLAY STRUCTURE
* TO PRINTER: the listing also goes to the printer.
LIST STRUCTURE TO PRINTER
* Without a table: error 11.
USE
LIST STRUCTURE
