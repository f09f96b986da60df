* LUPDATE(): the date of the last update in the header of the current
* area's table, in the date format; the blank date where no table is open.
? "no table:", LUPDATE(), "|" + DTOS(LUPDATE()) + "|"
USE old
? "old:", LUPDATE(), DTOS(LUPDATE())
SELECT 2
USE recent
? "recent:", LUPDATE(), DTOS(LUPDATE())
SET CENTURY ON
? "recent, century:", LUPDATE()
SELECT 1
? "old, century:", LUPDATE()
SELECT 3
? "empty area:", LUPDATE()
* A record written to the table stamps today's date in its header.
SELECT 1
APPEND BLANK
COMMIT
? "after a write:", LUPDATE() = DATE(), DTOS(LUPDATE()) = DTOS(DATE())
SELECT 2
? "the other table keeps its date:", DTOS(LUPDATE())
