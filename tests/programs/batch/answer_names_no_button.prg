* An answer that names no button of the box takes the box's default, and
* says why.
x = 1 / 0
? "never"
