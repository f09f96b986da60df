* The field read back from the memo file, drawn where the first run drew
* the variable's copy.
USE pics
@ 2, 2 SAY photo
? ISIZE(photo, .F., 1), ISIZE(photo, .F., 0)
USE
