* Appends a record at every key, each one a notice to the partners that
* asked for the name, until a partner sets STOP to "yes".
PUBLIC stop
stop = "no"
USE people
DO WHILE TRIM(stop) <> "yes"
  k = INKEY(0)
  APPEND BLANK
  REPLACE name WITH "N" + LTRIM(STR(RECNO()))
ENDDO
