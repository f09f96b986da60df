* Without a device the sound is silence, but it takes its time.
PLAY "t255 l16 cde"
DO WHILE ISMUSIC()
ENDDO
? TONE(440, 2)
