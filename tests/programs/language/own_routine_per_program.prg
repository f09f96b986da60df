* A sub-program with a routine of the same name: each program's calls
* reach its own routine, also after the return to the first program.
FOR i = 1 TO 2
  ? one()
NEXT
DO sub_own
? one()
RETURN
FUNCTION one
RETURN 1
