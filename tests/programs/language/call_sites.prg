* Calls of the program's own routines from expressions and DO, at sites
* run once and sites run again in loops: a site's second call takes the
* routine it found the first time. Many sites in one loop body, so that
* some share the look-up's remembered place and look up again; a function
* and a procedure of one name through both call forms; parameters passed
* by reference, also passed on again from the routine that took them, and
* a reference to no variable; a call that passes too few arguments at a
* site run twice; each error answered with Ignore; a function called by
* macro; calls nested in the arguments of calls.
total = 0
FOR r = 1 TO 3
  total = total + twice(r) + twice(r + 1) + twice(r + 2) + twice(r + 3)
  total = total + inc(r) + inc(r * 2) + inc(r * 3) + inc(r * 4)
  total = total + twice(inc(r)) + inc(twice(r)) + twice(twice(inc(r)))
  total = total + sum3(r, r + 1, r + 2) + sum3(twice(r), inc(r), r)
  total = total + twice(1) + twice(2) + twice(3) + twice(4) + twice(5)
  total = total + inc(1) + inc(2) + inc(3) + inc(4) + inc(5) + inc(6)
  total = total + sum3(1, 2, 3) + sum3(4, 5, 6) + sum3(7, 8, 9)
  ? "round", r, "total", total
NEXT
? "fib", fib(1), fib(2), fib(10), fib(15)
v = 5
FOR r = 1 TO 3
  DO bump WITH v, 1
  DO bump WITH v, r
  ? "by reference", r, v
NEXT
w = 1
FOR r = 1 TO 3
  DO relay WITH w, r
  ? "relayed", r, w
NEXT
FOR r = 1 TO 2
  DO bump WITH nosuch, r
  ? "after a reference to no variable", r
NEXT
FOR r = 1 TO 2
  DO twice WITH r
  ? "procedure form", r, twice(r)
NEXT
x = 0
FOR r = 1 TO 2
  x = sum3(r, r)
  ? "after the short call", r, x
NEXT
fn = "twice(21) + inc(1)"
FOR r = 1 TO 2
  ? "macro", &fn
NEXT
s = ""
FOR r = 1 TO 3
  s = s + piece(r) + "/"
NEXT
? "words", s, LEN(s)
RETURN

FUNCTION twice
PARAMETERS x
RETURN x * 2

FUNCTION inc
PARAMETERS x
RETURN x + 1

FUNCTION sum3
PARAMETERS a, b, c
RETURN a + b + c

FUNCTION fib
PARAMETERS n
IF n < 2
  RETURN n
ENDIF
RETURN fib(n - 1) + fib(n - 2)

PROCEDURE bump
PARAMETERS p, k
p = p + k * 10
RETURN

PROCEDURE relay
PARAMETERS q, k
DO bump WITH q, k
DO bump WITH q, 1
RETURN

FUNCTION piece
PARAMETERS n
RETURN SUBSTR("onetwothree", n * 3 - 2, 3)
