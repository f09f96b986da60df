* PRIVATE hides a variable of the caller until the routine returns;
* PUBLIC created in a routine survives its return.
name = "outer"
count = 1
DO inner
? name, count
? shared
DO again
? shared
* The routine's own variable went with it.
? local

PROCEDURE inner
PRIVATE name
name = "inner"
count = count + 1
PUBLIC shared
? name, count, shared
shared = "kept"
local = "dropped"
RETURN

PROCEDURE again
? shared
shared = "changed"
RETURN
