* An integer counter runs past 32767.
n = 32760
DO WHILE n < 32770
  n = n + 1
ENDDO
? n
