* A Picture field whose memo block says it is taller than its length: it
* is refused where it would be measured or drawn, and the program goes on.
ON ERROR DO failed
USE pics
what = "ISIZE"
x = ISIZE(photo, .F., 0)
what = "SAY"
@ 2, 2 SAY photo
what = "?"
? photo
? "after"
USE

PROCEDURE failed
? what, "error", ERROR()
RETURN
