* Errors of expressions, also of macros and of dates, show their message
* and line, and Ignore goes on.
? 5 / 0
m = "1 +"
? &m
? CTOD("02/30/90")
? "after"
