* A sub-program that compacts the table and then releases all its own variables.
subvar = "sub"
a = "a"
b = "b"
odd = .T.
FOR j = 1 TO 300
  IF odd
    RELEASE a
    a = "a text " + "again"
  ELSE
    RELEASE b
    b = "b text " + "again"
  ENDIF
  odd = .NOT. odd
NEXT
result = result + " / sub " + subvar
RELEASE ALL
RETURN
