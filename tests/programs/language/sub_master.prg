* A sub-program for return_to_master.prg: it runs another one, whose
* routine returns to the master.
? "sub_master starts"
DO sub_deeper
? "sub_master after sub_deeper: never"
