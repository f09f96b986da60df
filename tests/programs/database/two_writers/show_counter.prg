USE counter
? STR(hits, 8)
