* Serves the PEOPLE table and two variables until a partner sets STOP to
* "yes". STOP "ask" makes it ask the slow server for a name first, so that
* its partners reach it while it waits inside a statement.
PUBLIC greeting, stop
greeting = "hello"
stop = "no"
USE people
INDEX ON name TO pname
GO TOP
? "serving", ISDDE()
DO WHILE TRIM(stop) <> "yes"
  k = INKEY(0)
  IF TRIM(stop) = "ask"
    stop = "no"
    DDE CONNECT "SLOW", "Memory"
    ? "slow answer", REQUEST("NAME")
    DDE TERMINATE
  ENDIF
ENDDO
* Every conversation and every link of it ends with its partner.
DO WHILE ISDDE()
  k = INKEY(0)
ENDDO
? "greeting", greeting
? "records", RECCOUNT(), "at", RECNO(), "open", ISDDE()
GO BOTTOM
? "last", name, age
