* COPY TO and APPEND FROM with text files. The files written are compared
* as they are; what the imports stored is listed one record a line.
ON ERROR DO failed
USE people
COPY TO plain SDF
COPY TO quoted DELIMITED
COPY TO marked.csv DELIMITED WITH "'" FIELDS n, name FOR n > 0
SET CENTURY ON
COPY TO century SDF
* Written with SET CENTURY ON, the dates still take their eight columns.
USE into
APPEND FROM century SDF
DO show WITH "SDF written with SET CENTURY ON"
APPEND FROM in DELIMITED
DO show WITH "DELIMITED, quotes of either kind"
SET CENTURY OFF
APPEND FROM fixed SDF
DO show WITH "SDF, a date in the date format, a blank line, a long one"
APPEND FROM missing SDF
CLOSE DATABASES

PROCEDURE show
PARAMETERS title
? title + ":"
GO TOP
DO WHILE .NOT. EOF()
  ? " ", LTRIM(STR(RECNO())), "[" + name + "]", n, ok, DTOS(day), IIF(DELETED(), "deleted", "")
  SKIP
ENDDO
RETURN

PROCEDURE failed
? "error", ERROR()
RETURN
