* 1995 pauses of 7.5 seconds leave room for 5 notes: a text is still read.
PLAY "t32 l1"
FOR i = 1 TO 7
  PLAY REPLICATE("p", 250)
NEXT
PLAY REPLICATE("p", 245)
PLAY "o5"
* 1996 notes wait: the next text is ignored, octave and note alike.
PLAY "p"
PLAY "o2 c"
? ISMUSIC()
* Stopped, the queue is empty; the octave of "o5" is kept.
PLAY
? ISMUSIC()
PLAY "l64 c"
DO WHILE ISMUSIC()
ENDDO
