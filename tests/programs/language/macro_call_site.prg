* A call site keeps the routine it found: one macro call site given a
* different name at each turn, in the cases the look-up normalises (lower
* case, trailing blanks), beside fixed sites.
FOR i = 1 TO 4
  nm = IIF(i = 1, "one", IIF(i = 2, "TWO", "One  "))
  nm = nm + "()"
  ? &nm
  ? one() + two()
NEXT
RETURN
FUNCTION one
RETURN 1
FUNCTION two
RETURN 2
