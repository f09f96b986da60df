* A sub-program that hides its caller's variable with its own.
PRIVATE name
name = "sub"
FOR i = 1 TO 20
  what = name
NEXT
RETURN
