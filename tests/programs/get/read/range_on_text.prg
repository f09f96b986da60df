* RANGE needs a number: on a Character field READ stops with error 89.
s = "abc"
CLEAR
@ 1, 0 GET s RANGE 1, 5
READ
? "not reached"
