* Almost a minute of whole notes: the end of the program stops them.
PLAY "t32 l1 cdefgab"
? ISMUSIC()
