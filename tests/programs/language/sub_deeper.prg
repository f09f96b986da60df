* The innermost sub-program of return_to_master.prg.
? "sub_deeper starts"
DO inner
? "sub_deeper after inner: never"

PROCEDURE inner
? "inner returns to master"
RETURN TO MASTER
