* COPY STRUCTURE [FIELDS], COPY STRUCTURE EXTENDED and CREATE FROM: the
* structure goes round through its extended table unchanged, and CREATE
* FROM checks every row before it writes anything.
ON ERROR DO handler
USE kinds
COPY STRUCTURE TO chosen FIELDS due, name
USE chosen
? "chosen:", FCOUNT(), FIELDNAME(1), FIELDNAME(2), RECCOUNT()
USE kinds
COPY STRUCTURE TO whole
USE whole
? "whole:", FCOUNT(), RECCOUNT(), FILE("whole.dbt")
USE kinds
COPY STRUCTURE EXTENDED TO ext
USE ext
DO rows
USE
CREATE again FROM ext
USE again
COPY STRUCTURE EXTENDED TO ext2
USE ext2
DO rows
* A row "NAME", "C", 20, 2 gives a Character field of width 20, no decimals.
DO try WITH "NAME", "C", 20, 2
* Each refused row: the error, and no table made.
DO try WITH "9LIVES", "C", 5, 0
DO try WITH "BAD NAME", "C", 5, 0
DO try WITH "", "C", 5, 0
DO try WITH "KIND", "X", 5, 0
DO try WITH "WIDE", "C", 255, 0
DO try WITH "EMPTY", "N", 0, 0
DO try WITH "TIGHT", "N", 3, 2
* A field made from a fixed-width type takes its width.
DO try WITH "WHEN", "D", 3, 1
* A name given twice, and a structure table without rows.
USE ext2
GO 1
REPLACE field_name WITH "PAID"
USE
CREATE twice FROM ext2
? "twice made:", FILE("twice.dbf")
USE ext2
ZAP
USE
CREATE none FROM ext2
? "none made:", FILE("none.dbf")
* 129 fields, and 16 fields of 254 bytes (4064 in a record).
DO many WITH 129, 10
DO many WITH 16, 254
* A table may not be made over one that is open.
USE kinds
SELECT 2
CREATE kinds FROM ext
SELECT 1
? "kinds kept:", RECCOUNT(), TRIM(name)
COPY STRUCTURE TO kinds
? "still kept:", RECCOUNT(), TRIM(name)
CLOSE DATABASES
* The tables made carry today's date: none is left to compare.
ERASE *.dbf
ERASE *.dbt

PROCEDURE rows
GO TOP
DO WHILE .NOT. EOF()
  ? " " + field_name, field_type, field_len, field_dec
  SKIP
ENDDO
RETURN

PROCEDURE try
PARAMETERS fname, ftype, fwidth, fdec
USE ext
COPY STRUCTURE TO one
USE one
APPEND BLANK
REPLACE field_name WITH fname, field_type WITH ftype, field_len WITH fwidth, field_dec WITH fdec
USE
ERASE made.dbf
CREATE made FROM one
IF FILE("made.dbf")
  USE made
  COPY STRUCTURE EXTENDED TO made_x
  USE made_x
  ? "made " + fname + ":", field_name, field_type, field_len, field_dec, RECCOUNT()
  USE
ELSE
  ? "refused " + fname
ENDIF
RETURN

PROCEDURE many
PARAMETERS count, fwidth
PRIVATE i
USE ext
COPY STRUCTURE TO many
USE many
i = 1
DO WHILE i <= count
  APPEND BLANK
  REPLACE field_name WITH "F" + LTRIM(STR(i)), field_type WITH "C", field_len WITH fwidth
  i = i + 1
ENDDO
USE
CREATE big FROM many
? LTRIM(STR(count)) + " of " + LTRIM(STR(fwidth)) + " made:", FILE("big.dbf")
RETURN

PROCEDURE handler
? "error", ERROR()
RETURN
