* Almost a minute of whole notes: a fatal error stops them.
PLAY "t32 l1 cdefgab"
y = "a"
x = 1 + y
? "not reached"
