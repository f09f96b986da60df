* Names declared by called routines: PARAMETERS and PRIVATE hide the
* caller's variable of the name until RETURN, at every depth of a
* recursion; PUBLIC outlives the routine; RELEASE inside a routine; names
* made by macro; and a saved memory file after many calls (its records
* carry the name tree's balance, so the tree must be as it always was).
n = "main n"
a = "main a"
? "depth sum", down(5)
? n, a
DO mix WITH 3
? n, a
? "made public:", shared
DO churn
? "after churn:", n, a, TYPE("k"), TYPE("V17")
* One name swapped many times at one depth, with other names coming and
* going around it.
FOR i = 1 TO 3
  ? "leaf", leaf(i), n
NEXT
SAVE TO names
CLEAR MEMORY
RESTORE FROM names
? n, a, shared, i
DISPLAY MEMORY
RETURN

FUNCTION down
PARAMETERS n
PRIVATE a
a = n * 10
IF n = 0
  RETURN 0
ENDIF
s = n + down(n - 1)
* Each level still sees its own n and a after the deeper ones returned.
? "level", n, a
RETURN s

PROCEDURE mix
PARAMETERS depth
PRIVATE n
n = "mix " + STR(depth, 1)
IF depth = 2
  PUBLIC shared
  shared = "from depth 2"
ENDIF
IF depth = 1
  RELEASE n
  ? "released, n is", TYPE("n")
ELSE
  DO mix WITH depth - 1
  ? "back in", n
ENDIF
RETURN

PROCEDURE churn
PRIVATE k
k = 0
FOR j = 1 TO 40
  name = "V" + LTRIM(STR(j))
  &name = j
  k = k + &name
NEXT
? "churn k", k, V17, V40
RETURN

FUNCTION leaf
PARAMETERS n
PRIVATE b, c
b = n
c = b + 1
RETURN b + c
