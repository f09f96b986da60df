* Scroll positions of a window with scroll bars (style kind 1 with 0x40
* and 0x80): GETSCROLL gives the position + 1, SETSCROLL sets one from 1 to
* 1000 and gives the one before; a window without a vertical bar gives 0.
? "main window:", GETSCROLL(1), SETSCROLL(1, 5), GETSCROLL(1)
DEFINE WINDOW bars FROM 2, 2 TO 8, 40 STYLE 1 + 64 + 128
a = GETSCROLL(1)
b = SETSCROLL(1, 10)
c = GETSCROLL(1)
d = SETSCROLL(1, 1001)
e = SETSCROLL(0, 7)
f = GETSCROLL(0)
g = GETSCROLL(1)
DEFINE WINDOW plain FROM 2, 2 TO 8, 40 STYLE 1
h = GETSCROLL(1)
ACTIVATE WINDOW console
? "start, set 10, after:", a, b, c
? "1001 ignored, horizontal:", d, e, f, g
? "no bars:", h
