* SET COLOR TO: colour texts and the slots they reach. SAYVIDEO() shows the
* standard and say colour (the first colour), GETVIDEO() the enhanced ones
* (the second); a colour left out leaves its slots alone. Each case starts
* from the default colours (240 and 15). Malformed texts raise error 104
* and change nothing. Only the first 25 characters are read.
SET COLOR TO W+/B
? "before any output:", SAYVIDEO(), GETVIDEO()
ON ERROR DO HANDLER
DECLARE cases[24]
cases[1] = "W+/B"
cases[2] = "GR+/N, N/W"
cases[3] = "w+/b"
cases[4] = "WR/BG"
cases[5] = "RB/GB"
cases[6] = "WR+"
cases[7] = "W++/B"
cases[8] = "N/W*"
cases[9] = "0/R"
cases[10] = "X/Y"
cases[11] = "I"
cases[12] = "U/W"
cases[13] = ","
cases[14] = ""
cases[15] = ",N/W"
cases[16] = "W/B,,"
cases[17] = "W/N, N/W, GR/B"
cases[18] = "W/B" + SPACE(22) + ",N/W"
cases[19] = "W/B" + SPACE(22) + "Q"
cases[20] = "B/G/R"
cases[21] = "W/B,N/W,GR/B,W/R"
cases[22] = "Q"
cases[23] = "W-/B"
cases[24] = "W/B, N/W/R"
FOR i = 1 TO 24
  SET COLOR TO
  ? "[" + cases[i] + "]"
  SET COLOR TO (cases[i])
  ?? SAYVIDEO(), GETVIDEO()
NEXT
* Written as it is, a colour text runs to the end of the statement.
SET COLOR TO
SET COLOR TO GR+/N, N/W
? "unquoted:", SAYVIDEO(), GETVIDEO()
* A colour text in a variable, in parentheses.
c = "B/W, W/B"
SET COLOR TO (c)
? "variable:", SAYVIDEO(), GETVIDEO()
SET COLOR TO
? "defaults:", SAYVIDEO(), GETVIDEO()
PROCEDURE HANDLER
?? " error", ERROR(), ""
RETURN
