* Prints two lines, then never ends: the run is stopped from outside.
? "before the loop"
? "last line"
DO WHILE .T.
ENDDO
