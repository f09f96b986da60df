* Loop steps and sums whose names are also fields of the open table: while
* it is open the name means the field, read or stored (M-> names the
* memory variable), and once the table is closed the same statements mean
* the variables again. One case a line.
n = 1
k = 7
t = 0
USE steps
* 1: v = v + k, v = v + a * k and a three-term sum read the fields.
FOR i = 1 TO 3
  n = n + 1
  k = k + 2 * 1.5
  t = n + k * 2
NEXT
? "1", n, k, M->n, M->k, t
* 2: a FOR variable named as a field: the loop counts in the field.
FOR n = 1 TO 3
  ? "2", n, M->n
NEXT
? "2", n, M->n
* 3: the FOR test compares the field while the record moves.
c = 0
FOR k = 1 TO 2
  c = c + 1
  SKIP
  IF c > 5
    EXIT
  ENDIF
NEXT
? "3", k, M->k, c, RECNO()
* 4: the same steps with the table closed use the variables.
USE
FOR i = 1 TO 3
  n = n + 1
  k = k + 2 * 1.5
  t = n + k * 2
NEXT
? "4", n, k, t
* 5: the table opened again in the middle of a loop changes the meaning
* from the next statement on.
n = 10
FOR i = 1 TO 4
  n = n + 1
  IF i = 2
    USE steps
  ENDIF
  ? "5", i, n, M->n
NEXT
USE
? "5", n
