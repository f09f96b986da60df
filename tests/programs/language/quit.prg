* QUIT ends the run at once, also from inside a routine.
? "before"
DO stop
? "never"

PROCEDURE stop
? "stopping"
QUIT
