* ADIR, one case a line: the number of files matching the mask and, with
* an array, their names in sorted order. The directory part and the names
* match without regard to case; directories are no files.
ON ERROR DO SHOWERR
DECLARE f[5]
DECLARE one[1]
? "ADIR('*.txt') "
?? ADIR("*.txt")
? "ADIR('DATA/*.TXT', f) "
?? ADIR("DATA/*.TXT", f), f[1], f[2]
? "ADIR('data\*.?bf', f) "
?? ADIR("data\*.?bf", f), f[1]
? "ADIR('DATA/*', f) "
?? ADIR("DATA/*", f), f[1], f[2], f[3]
? "ADIR('DATA/*', one) "
?? ADIR("DATA/*", one), one[1]
? "ADIR('*.none') "
?? ADIR("*.none")
? "ADIR('NOSUCH/*') "
?? ADIR("NOSUCH/*")
? "ADIR('DATA/') "
?? ADIR("DATA/")
? "ADIR('*', 'x') "
?? ADIR("*", "x")
PROCEDURE SHOWERR
?? "error", ERROR()
RETURN
