* Serves from the window system's wait: WAIT reads the next event while
* the partners talk to it, until one sets STOP to "yes".
PUBLIC greeting, stop
greeting = "hello"
stop = "no"
USE people
DO WHILE TRIM(stop) <> "yes"
  WAIT "" TO k
ENDDO
? "greeting", greeting, "at", RECNO(), TRIM(name)
