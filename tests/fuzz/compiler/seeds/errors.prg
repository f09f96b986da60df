x = 1 + ;
  "a"
IF x
ELSE
ELSE
ENDDO
? "open
NOTE it's a note
y = &x.z + {13/13/90}
