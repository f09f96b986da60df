* Software interrupts, one case a line. There are none on this system:
* SINT86 and NINT86 answer a few services of interrupt 21h (33) from the
* host: 19h current drive, 2Ah date, 2Ch time, 30h version, 36h free disk
* space and 47h current directory. The arguments after the number fill
* AX, BX, CX, then the text s goes into a buffer whose offset is in DX,
* SI or DI (selector 1, 2, 3), and the last fills DX. NINT86 gives AX,
* SINT86 the buffer's text. A selector outside 1 to 3 makes no call (-1,
* s unchanged); so does a service not answered here, which also leaves
* error 107 (Function not available) for ERRCODE().
? "drive C: (AL 2)", NINT86(33, 6400) - 6400
? "version 5.0", NINT86(33, 12288)
? "weekday in AL", MOD(NINT86(33, 10752), 256) + 1 = DOW(DATE())
? "time keeps AX", NINT86(33, 11264)
? "disk space: sectors a cluster", NINT86(33, 13824, 0, 0, "", 3, 0)
? "disk space, drive A: invalid", NINT86(33, 13824, 0, 0, "", 3, 1)
s = SINT86(33, 18176, 0, 0, SPACE(64), 2, 0)
? "directory", RIGHT(s, 40), LEFT(s, 1) <> "\"
? "directory, buffer not in SI", SINT86(33, 18176, 0, 0, "unchanged", 1, 0)
? "selector 5 makes no call", NINT86(33, 12288, 0, 0, "", 5, 0)
? "no selector makes no call", NINT86(33, 12288, 0, 0, "x")
? "no selector, text unchanged", SINT86(33, 18176, 0, 0, "kept")
? "without a text", LEN(SINT86(33, 12288))
? "before an unanswered service", ERRCODE()
? "interrupt 16h", NINT86(22, 0)
? "error left", ERRCODE()
? "service 4Ch", SINT86(33, 19456, 0, 0, "keep", 1, 0)
