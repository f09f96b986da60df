* Strings built and dropped in a loop fill the string pool and leave holes
* in the variable table until both are compacted; nothing may be lost, and
* the marks of the routine and of the sub-program must follow the records.
PUBLIC result
result = ""
first = 1
keep1 = "kept before"
keep2 = "also kept"
RELEASE first
DO churn
? keep1, keep2, result
? x
? built
* A hole below the mark the sub-program starts with.
gap = 1
after = "after the gap"
RELEASE gap
DO sub_cmpct
? keep1, keep2, after, result
? subvar
? "done"

PROCEDURE churn
PRIVATE x, y, built, odd, step
x = "x0"
y = "y0"
built = ""
odd = .T.
step = 0
FOR i = 1 TO 400
  IF odd
    RELEASE x
    x = "x text number " + "odd"
  ELSE
    RELEASE y
    y = "y text number " + "even"
  ENDIF
  odd = .NOT. odd
  step = step + 1
  IF step = 40
    built = built + "+"
    step = 0
  ENDIF
NEXT
result = x + " / " + y + " / " + built
RETURN
