* The sub-program of own_routine_per_program.prg, with its own ONE().
FOR k = 1 TO 2
  ? one()
NEXT
RETURN
FUNCTION one
RETURN 100
