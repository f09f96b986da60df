* The message line: shown in upper case while the program's own text stays
* as it was, on the row SET MESSAGE TO gives, and removed.
m = "hello there"
SET MESSAGE TO m
? "the program's text:", m
x = INKEY(0)
SET MESSAGE TO 3
SET MESSAGE TO "on row three"
x = INKEY(0)
SET MESSAGE TO
x = INKEY(0)
