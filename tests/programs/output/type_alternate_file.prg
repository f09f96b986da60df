* TYPE of the alternate file while output goes into it shows the file as
* it stood when TYPE began, the output not yet written out included: the
* lines TYPE writes into it are not read back, which would go on without
* end. Once for a file that has lines, once for a file just opened.
SET ALTERNATE TO log
SET ALTERNATE ON
FOR i = 1 TO 3
  ? "line", i
NEXT
TYPE log
SET ALTERNATE TO fresh
TYPE fresh
SET ALTERNATE OFF
SET ALTERNATE TO
? "end"
