* An unknown key name on stdin is reported and the rest of its line
* skipped; the next line still counts.
? INKEY(0), INKEY(0)
