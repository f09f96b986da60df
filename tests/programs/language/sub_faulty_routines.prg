* The procedure file of procedure_file_errors.prg.
PROCEDURE twice
? "the file's"

PROCEDURE broken
x = 1 +
IF x > 1
