* The module name follows calls and returns.
? PROCNAME()
DO SUB
? PROCNAME()
PROCEDURE SUB
? PROCNAME()
RETURN
