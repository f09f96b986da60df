* An @S5 GET shows five cells of a longer value: the cells follow the
* cursor to the right, typing changes the whole value, and the field shows
* its start again once it is left.
s = "abcdefghi"
CLEAR
@ 1, 0 SAY "name" GET s PICTURE "@S5"
READ
? s
