* The environment functions, by what holds on every machine rather than
* by machine values: one case a line, .T. where the property holds.
SET EXACT ON
? "GETENV('PATH') is set", LEN(GETENV("PATH")) > 0
? "GETENV('path') falls back to upper case", GETENV("path") = GETENV("PATH")
? "GETENV of an unset name is empty", GETENV("QUORIX_NO_SUCH_VARIABLE") = ""
? "GETENV('') is empty", GETENV("") = ""
? "OS()", OS()
? "VERSION()", VERSION()
? "DFLTDRV()", DFLTDRV()
? "WORKDIR() ends in a slash", RIGHT(WORKDIR(), 1) = "/"
? "CURDIR() is where the run started", CURDIR() + "/" = WORKDIR()
? "CURDIR('C') and CURDIR('c:')", CURDIR("C") = CURDIR(), CURDIR("c:") = CURDIR()
? "CURDIR('D') has no such drive", CURDIR("D") = ""
? "DISKSPACE() is above 0", DISKSPACE() > 0
? "DISKSPACE(3) and DISKSPACE('C') too", DISKSPACE(3) > 0, DISKSPACE("C") > 0
? "DISKSPACE(4) has no such drive", DISKSPACE(4)
? "MEMORY() and MEM() are above 0", MEMORY() > 0, MEM() > 0
? "ERRPRG() = PROCNAME()", ERRPRG() = PROCNAME(), ERRPRG()
DO inner
? "DISPTYPE() in batch mode", DISPTYPE()
? "ISMOUSE() in batch mode", ISMOUSE()
? "ISCOLOR() in batch mode", ISCOLOR()
? "HWND() in batch mode", HWND()
? "FRONTWINDOW(), NETNAME()", "[" + FRONTWINDOW() + "][" + NETNAME() + "]"
? "WAITCNT(5), WAITCNT()", WAITCNT(5), WAITCNT()

PROCEDURE inner
? "ERRPRG() in a procedure = PROCNAME()", ERRPRG() = PROCNAME()
RETURN
