* Lists the authors of the sample database through the SQL link, tarnel2:
* each step of the session is one request to the link, answered as text.
* The login comes from the environment (SQL_USER, SQL_PASSWORD,
* SQL_SERVER), so no password is written into the program; the embedded
* database takes any login and needs no server.
PRIVATE row, taken
DDE CONNECT "SQL_Ombrelux", "SQL"
IF .NOT. CONTACT()
   ? "The SQL link does not answer: start tarnel2 first."
   DDE TERMINATE
   RETURN
ENDIF
taken = SENDDATA("UserName", GETENV("SQL_USER")) .AND. ;
   SENDDATA("Pswd", GETENV("SQL_PASSWORD")) .AND. ;
   SENDDATA("Server", GETENV("SQL_SERVER")) .AND. ;
   SENDDATA("Xstr1", "select au_lname, 5 from authors order by 1")
IF .NOT. taken
   ? "The SQL link refused a setting."
   DDE TERMINATE
   RETURN
ENDIF
* T: logged in and the sample database selected; F, 1 or 2 say which step
* failed (no login record, no connection, no database).
? "Connect:", REQUEST("Connect")
? "Dbcmd:", REQUEST("Dbcmd")
? "Dbsqlexec:", REQUEST("Dbsqlexec")
? "Dbresults:", REQUEST("Dbresults")
* Every column of a row is followed by a tab; CHR(26) marks the end of the
* rows. An empty reply means the link stopped answering.
row = REQUEST("Row")
DO WHILE LEN(row) > 0 .AND. ASC(row) <> 26
   ? STRTRAN(row, CHR(9), " |")
   row = REQUEST("Row")
ENDDO
IF LEN(row) = 0
   ? "The SQL link stopped answering:", REQUEST("Dblmsg")
ENDIF
? "Dbexit:", REQUEST("Dbexit")
DDE TERMINATE
