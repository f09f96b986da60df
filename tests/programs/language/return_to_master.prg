* RETURN TO MASTER from a routine goes back to the outermost call; from a
* routine of a sub-program, back to the main program after its DO.
? "main starts"
DO level1
? "back after level1"
DO sub_master
? "back in main after the sub-program"

PROCEDURE level1
? "level1"
DO level2
? "level1 after level2: never"

PROCEDURE level2
? "level2"
RETURN TO MASTER
