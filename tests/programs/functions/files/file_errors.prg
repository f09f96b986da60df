* How the low-level file functions fail: by their result, with FERROR()
* the runtime error number and DOSERROR() the DOS code of the last call
* (both 0 after one that succeeded); a file number the program did not
* open itself is refused, also one the runtime uses for its own files
* (here the alternate file). A wrong variable argument is an error.
ON ERROR DO report
? "FOPEN of a missing file", FOPEN("missing.txt"), FERROR(), DOSERROR()
? "FCREATE in a missing directory", FCREATE("nodir/x.txt"), FERROR(), DOSERROR()
? "FCLOSE(-1)", FCLOSE(-1), FERROR(), DOSERROR()
? "FCLOSE(99)", FCLOSE(99), FERROR(), DOSERROR()
SET ALTERNATE TO alt
SET ALTERNATE ON
? "FCLOSE(0), the alternate file's number", FCLOSE(0), FERROR()
? "FREADSTR(0, 5)", "[" + FREADSTR(0, 5) + "]", FERROR()
? "FPUTS('x', 0)", FPUTS("x", 0), FERROR()
? "the alternate file still takes this line"
SET ALTERNATE OFF
SET ALTERNATE TO
h = FCREATE("w.txt")
? "FCREATE then FCLOSE", h >= 0, FCLOSE(h)
buf = "abcdefghij"
? "FWRITE on the closed handle", FWRITE(h, @buf, 2), FERROR(), DOSERROR()
h = FOPEN("w.txt", 0)
? "FPUTS on a read-only handle", FPUTS("x", h), FERROR(), DOSERROR()
? "FSEEK(h, 0) succeeds and clears them", FSEEK(h, 0), FERROR(), DOSERROR()
? "FREAD into a variable narrower than n:"
n = FREAD(h, @buf, 11)
? "FREAD of a value, not a variable:"
n = FREAD(h, buf, 5)
num = 5
? "FGETS into a numeric variable:"
n = FGETS(@num, 5, h)
? "FREAD into a variable that does not exist:"
n = FREAD(h, @nosuch, 5)
? "FCLOSE(h)", FCLOSE(h)

PROCEDURE report
? "  error", ERROR()
RETURN
