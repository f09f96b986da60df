* A report of grades built on a procedure file: parameters, private and
* public variables, arrays, macros, TYPE(), DO CASE, nested functions and
* an error routine that mends the cause and retries.
SET TALK OFF
SET PROCEDURE TO sub_grade_routines
PUBLIC errors, divisor
label = "main"
errors = 0
DECLARE scores[5]
DIMENSION names(5)
scores[1] = 95
scores[2] = 42
scores[3] = 77
scores[4] = 50
scores[5] = 88
STORE "Ann" TO names(1)
names[2] = "Bob"
names[3] = "Cy"
names[4] = "Di"
names[5] = "Ed"
DO Center WITH 1, "Grade list"
FOR i = 1 TO 5
   ? Pad(names[i], 6) + Describe(scores[i])
NEXT
* Macros: a variable whose text is a name or a whole expression.
field = "scores"
? "Via macro:", &field[3]
fn = "Grade(60)"
? "Grade of 60:", &fn
mvar = "total"
&mvar = 0
FOR i = 1 TO 5
   total = total + scores[i]
NEXT
? "Total", total, "types", TYPE("total"), TYPE("mvar")
* A variable named alone after WITH is passed by reference; in
* parentheses, by value. The routine's PRIVATE one hides the caller's.
count = 1
DO Bump WITH count
DO Bump WITH (count)
? "count", count, "label", label
* The error routine mends the division once and retries it; the
* second error it lets pass, and the program goes on after it.
ON ERROR DO Oops
divisor = 0
x = 10 / divisor
? "x =", x
y = nosuchvar + 1
? "after error, errors =", errors
ON ERROR
CLOSE PROCEDURE
