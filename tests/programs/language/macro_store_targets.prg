* Store targets named by a macro, one case a line: the name is the text
* the macro makes when the statement runs; the store creates the variable
* when none of that name is visible. A macro that is no text is error 111.
ON ERROR DO noted
v = "total"
&v = 42
? "&v = 42:", total
STORE 7 TO &v, other
? "STORE 7 TO &v, other:", total, other
n = "count"
&n.er = 5
? "&n.er, a point ends the name:", counter
i = "1"
slot&i = "one"
? "slot&i, a name around the macro:", slot1
INC &v
? "INC &v:", total
v = "Total_Amount_Due"
&v = 3
? "a long name is cut to 10 characters:", total_amou
failed = 0
v = 12
&v = 1
? "a macro of a number:", failed

PROCEDURE noted
failed = ERRCODE()
