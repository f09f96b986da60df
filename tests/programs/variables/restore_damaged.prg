* Damaged memory files give error 70 (a missing one 79) and never more than
* the file holds; what was restored before the damage stays. The files of
* restore_damaged.given/:
*   BADSIG    a signature one byte off
*   SHORTVAL  a Character of width 100 with ten bytes after it
*   BADTYPE   an array entry (arrays are never saved)
*   NONAME    a name that fills all eleven bytes, with no terminator
*   HUGEPIC   a picture of 2 GB with four bytes after it
*   TINYPIC   a picture of one byte, shorter than a picture's header
*   BADNUM    a Numeric whose seventeen bytes are no number
*   GOODBAD   N, then a Numeric of a width no variable has
*   CUT       M, then a file that ends inside the second entry
keep = "kept"
RESTORE FROM badsig ADDITIVE
RESTORE FROM shortval ADDITIVE
RESTORE FROM badtype ADDITIVE
RESTORE FROM noname ADDITIVE
RESTORE FROM hugepic ADDITIVE
RESTORE FROM tinypic ADDITIVE
RESTORE FROM badnum ADDITIVE
RESTORE FROM missing ADDITIVE
? keep
RESTORE FROM goodbad
? n
? keep
RESTORE FROM cut ADDITIVE
? n, m
? "end"
