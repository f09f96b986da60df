* The procedure file of procedure_file.prg. This line is no routine.
? "never shown"

PROCEDURE greet
PARAMETERS who
? "hello,", who
who = "changed"

FUNCTION twice
PARAMETERS n
RETURN n * 2

PROCEDURE noted
? "an error routine of the file, error", ERRCODE()
