* Without --keys the keys come from stdin, line by line: each line end is
* an Enter, and the last line needs none.
? INKEY(0), INKEY(0), INKEY(0), INKEY(0)
? INKEY()
