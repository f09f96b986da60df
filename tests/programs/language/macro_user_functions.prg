* Macros call the program's own functions, also from inside a macro.
m = "DOUBLE(21) + 1"
? &m
n = "'<' + UPPER(&m2) + '>'"
m2 = "'a' + 'b'"
? &n
RETURN
FUNCTION DOUBLE
PARAMETERS x
RETURN x * 2
