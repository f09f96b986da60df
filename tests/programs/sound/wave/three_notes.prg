* Three quarter notes at 120 a minute: a second and a half, c, d and e.
PLAY "t120 l4 o3 cde"
DO WHILE ISMUSIC()
ENDDO
