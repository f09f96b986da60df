* A tempo of 200 is sent as 400: the voice takes it, and nothing about the
* accent reaches the printer while a report is printed.
SET PRINT ON
? "before"
PLAY "t200 c t32 c t255 c"
? "after"
SET PRINT OFF
