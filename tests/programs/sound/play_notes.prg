* The notes each text queues, in sound.log: each text goes on from the
* settings the one before left.
PLAY "cdefgab"
PLAY "o1c"
PLAY "o3 b+e+c-f-"
PLAY "c8p16d"
PLAY "l0c l65c"
PLAY "o7>c o1<c"
PLAY "o3 t200 c"
PLAY "ml c ms c mn c"
* A volume goes with the next accent: the next text's, here.
PLAY "v50 c"
PLAY "c v0"
PLAY "c"
PLAY "t120 c4.d4..e"
* A length that a 32-bit count would wrap to 4 counts as above 64.
PLAY "l16 c l4294967300 c"
? "waiting:", ISMUSIC()
PLAY
? "stopped:", ISMUSIC()
* The settings outlive the stop; the voice opens again.
PLAY "d"
? "waiting:", ISMUSIC()
