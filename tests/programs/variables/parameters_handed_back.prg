* A routine's PARAMETERS and PRIVATE hide the caller's names; at RETURN
* each name means what a fresh look-up finds: a field of the table in the
* current area first, then the caller's memory variable. One line a case.
name = "main"
n = 0
? "no table:", depthname(3), name
? "no table, by DO:"
DO hidename WITH "by do"
? name
USE people
? "field first:", depthname(3), name
? "field first, n:", depthn(3), n
? "field inside:", inside("param"), name
SELECT 2
? "other area:", depthname(3), name
USE others
? "field in area 2:", depthname(3), name
SELECT 1
? "area 1 again:", depthname(3), name
CLOSE DATABASES
? "closed:", depthname(3), name
? "opened inside:", opens("x"), name
CLOSE DATABASES
USE people
SELECT 3
? "selected inside:", selects("x"), name
SELECT 3
? "empty area:", depthname(2), name
CLOSE DATABASES
? "private:", privname(3), name
* The recursion's own levels: each caller's parameter after each return.
? "levels:", levels(4)
RETURN

* M-> reads the parameter even where a field of its name comes first.
FUNCTION depthname
PARAMETERS name
IF M->name > 0
  RETURN STR(M->name, 1) + "," + depthname(M->name - 1) + "," + STR(M->name, 1)
ENDIF
RETURN "0"

FUNCTION inside
PARAMETERS name
RETURN name

FUNCTION depthn
PARAMETERS n
IF n > 0
  RETURN STR(n, 1) + depthn(n - 1) + STR(n, 1)
ENDIF
RETURN "0"

PROCEDURE hidename
PARAMETERS name
?? " " + name
RETURN

FUNCTION opens
PARAMETERS name
name = "param"
USE people
RETURN name

FUNCTION selects
PARAMETERS name
name = "param"
SELECT 1
RETURN name

FUNCTION privname
PARAMETERS k
PRIVATE name
name = "p" + STR(k, 1)
IF k > 0
  RETURN name + privname(k - 1) + name
ENDIF
RETURN name

FUNCTION levels
PARAMETERS n
PRIVATE t
t = ""
IF n > 0
  t = levels(n - 1)
ENDIF
RETURN t + STR(n, 1)
