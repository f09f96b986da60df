* FSEEK takes its offset whole: positions past 32767, and past 65535, are
* reached rather than cut to 16 bits (40000 would become -25536 and fail).
* Moving past the end of a file is allowed; nothing is written.
h = FCREATE("far.txt")
? "FSEEK(h, 40000)", FSEEK(h, 40000)
? "FSEEK(h, 0, 2) stays there", FSEEK(h, 0, 2)
? "FSEEK(h, 30000, 2)", FSEEK(h, 30000, 2)
? "FSEEK(h, -65536, 2)", FSEEK(h, -65536, 2)
? "FSEEK(h, 100000.7) drops the fraction", FSEEK(h, 100000.7)
? "FSEEK(h, 0, 3) the file is still empty", FSEEK(h, 0, 3)
? "FSEEK(h, -1) before the start fails", FSEEK(h, -1), FERROR(), DOSERROR()
? "FSEEK(h, 5, 4) unknown origin fails", FSEEK(h, 5, 4), FERROR()
? "FCLOSE(h)", FCLOSE(h)
