* Memo texts: MLCOUNT and MEMOLINE divide a text into lines at a CR (with
* the LF after it), at an LF alone, and after width characters; a line
* end right after a full line or at the very end starts no new line.
* MEMOWRIT replaces a file only once the new text is written, so a write
* that fails (here onto a directory) leaves what was there.
ON ERROR DO report
crlf = CHR(13) + CHR(10)
s = "ab" + crlf + "cdef"
? "MLCOUNT('ab' CR LF 'cdef', 3)", MLCOUNT(s, 3)
? "MEMOLINE of it, 3, lines 1 to 4", MEMOLINE(s, 3, 1), MEMOLINE(s, 3, 2), MEMOLINE(s, 3, 3), "[" + MEMOLINE(s, 3, 4) + "]"
? "MLCOUNT('', 10)", MLCOUNT("", 10)
? "MLCOUNT('abc' CR LF 'def', 3)", MLCOUNT("abc" + crlf + "def", 3)
? "MLCOUNT('ab' CR LF, 10)", MLCOUNT("ab" + crlf, 10)
? "MLCOUNT(CR LF CR LF, 10)", MLCOUNT(crlf + crlf, 10)
? "MLCOUNT('one' LF 'two', 10)", MLCOUNT("one" + CHR(10) + "two", 10), MEMOLINE("one" + CHR(10) + "two", 10, 2)
? "MLCOUNT('one' CR 'two', 10)", MLCOUNT("one" + CHR(13) + "two", 10)
? "MLCOUNT('abcdefg', 2)", MLCOUNT("abcdefg", 2), MEMOLINE("abcdefg", 2, 4)
? "MLCOUNT('abcdefg', 0)", MLCOUNT("abcdefg", 0)
? "MEMOLINE('x', 5, 0)", "[" + MEMOLINE("x", 5, 0) + "]"
? "MEMOTRAN(s) = s", MEMOTRAN(s) = s
? "MEMOTRAN(s, 'x', 'y') = s", MEMOTRAN(s, "x", "y") = s
? "HARDCR(s) = s", HARDCR(s) = s
? "MEMOWRIT('new.txt', 'fresh')", MEMOWRIT("new.txt", "fresh"), MEMOREAD("new.txt")
? "MEMOWRIT over a longer file", MEMOWRIT("old.txt", "short"), LEN(MEMOREAD("old.txt")), FILESIZE("old.txt")
? "MEMOWRIT onto a directory", MEMOWRIT("box", "lost?"), MEMOREAD("box/keep.txt")
? "MEMOREAD of a directory", "[" + MEMOREAD("box") + "]"
? "MEMOREAD of a missing file", "[" + MEMOREAD("missing.txt") + "]"
? "MEMOREAD of 200 bytes", LEN(MEMOREAD("exact.txt"))
? "MEMOREAD of 201 bytes:"
t = MEMOREAD("long.txt")

PROCEDURE report
? "  error", ERROR()
RETURN
