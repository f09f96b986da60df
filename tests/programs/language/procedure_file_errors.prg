* Mistakes with procedure files, reported with the file and line they are
* in; the program does not run: a file that cannot be read, a name only the
* run would know, a routine both files define, and a mistake inside the
* procedure file.
SET PROCEDURE TO nosuch
f = "sub_faulty_routines"
SET PROCEDURE TO (f)
SET PROCEDURE TO sub_faulty_routines
DO twice

PROCEDURE twice
? "the program's own"
