* The alternate file receives ? and SAY output as a stream, @ positions
* as line ends and blanks, and EJECT as a form feed.
SET ALTERNATE TO altout
SET ALTERNATE ON
? "first line"
?? " same line"
@ 3, 5 SAY "at three five"
@ 3, 2 SAY "left"
EJECT
? "after eject"
@ 65, 0 SAY "page wrap"
SET ALTERNATE OFF
? "not in the file"
SET ALTERNATE ON
? "back on"
SET ALTERNATE TO
? "closed"
