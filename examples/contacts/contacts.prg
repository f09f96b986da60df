* Contacts: a small address book.
*
* On the first run the table is made from the structure that comes with
* the application (CONSTRU.DBF) and given a few people to start with.
* The File menu then adds a contact, edits one, browses them all and
* writes the report CONTACTS.TXT; Chart on the menu bar draws how many
* contacts live in each city. Quit lists what is on file and ends.
SET TALK OFF
SET SAFETY OFF
SET DATE BRITISH
SET CENTURY ON
* Counts in the report are whole numbers.
SET DECIMALS TO 0
* Only menu choices are events; keys in the main loop are passed over.
SET EVENTMASK TO 2

* The table, its indexes and the report are kept in the current
* directory. The structure is looked for there, then in the example's
* folder for a run from the top of the source tree.
IF .NOT. FILE("CONTACTS.DBF")
   structure = "CONSTRU.DBF"
   IF .NOT. FILE(structure)
      structure = "examples/contacts/CONSTRU.DBF"
   ENDIF
   IF .NOT. FILE(structure)
      ? "Contacts needs its structure, CONSTRU.DBF, in the current"
      ? "directory: copy it there from examples/contacts/."
      QUIT
   ENDIF
   DO MakeTable
ENDIF
USE contacts
* The indexes are made again when one is missing, so that deleting an
* index file loses nothing.
IF .NOT. FILE("CONNAME.NDX") .OR. .NOT. FILE("CONCITY.NDX")
   INDEX ON UPPER(name) TO conname
   INDEX ON UPPER(city) + UPPER(name) TO concity
ENDIF
SET INDEX TO conname, concity
GO TOP

DEFINE MENU File PROMPT "New;Edit;Browse;Report;;Quit"
DEFINE MENU Chart
DEFINE MENU BAR Main ATTACH File, Chart
ACTIVATE MENU Main

DO ShowHome
DO WHILE .T.
   WAIT "" TO pressed
   IF EVENT() <> 2
      LOOP
   ENDIF
   IF HMENU() = 2
      DO CityChart
   ELSE
      DO CASE
      CASE VMENU() = 1
         DO NewContact
      CASE VMENU() = 2
         DO EditContact
      CASE VMENU() = 3
         BROWSE FIELDS name, city, phone, since TITLE "Contacts;Name;City;Phone;Since"
      CASE VMENU() = 4
         DO WriteReport
      CASE VMENU() = 6
         EXIT
      ENDCASE
   ENDIF
   DO ShowHome
ENDDO

DEACTIVATE MENU
CLEAR
SET ORDER TO 1
? "Contacts on file:", LTRIM(STR(RECCOUNT()))
LIST name, city, phone, since OFF
* The list stays on the screen until a key is pressed.
WAIT
CLOSE DATABASES
QUIT

* The table, from its structure, with the first few contacts.
PROCEDURE MakeTable
CREATE contacts FROM (structure)
USE contacts
APPEND BLANK
REPLACE name WITH "Alice Moreton", city WITH "Leeds", phone WITH "01132 496000", since WITH CTOD("12/03/2019")
APPEND BLANK
REPLACE name WITH "Bashir Khan", city WITH "York", phone WITH "01904 555012", since WITH CTOD("01/07/2021")
APPEND BLANK
REPLACE name WITH "Carys Evans", city WITH "Leeds", phone WITH "01132 555987", since WITH CTOD("23/11/2022")
APPEND BLANK
REPLACE name WITH "Dmitri Volkov", city WITH "Hull", phone WITH "01482 555301", since WITH CTOD("05/05/2024")
USE

* The home screen: what the menus do and the first contacts by name.
PROCEDURE ShowHome
CLEAR
@ 1, 2 SAY "Contacts - " + LTRIM(STR(RECCOUNT())) + " on file"
@ 2, 2 SAY "File: New, Edit, Browse, Report, Quit.  Chart: contacts per city."
SET ORDER TO 1
GO TOP
nrow = 4
DO WHILE .NOT. EOF() .AND. nrow < 16
   @ nrow, 4 SAY name + "  " + city + "  " + phone
   nrow = nrow + 1
   SKIP
ENDDO
GO TOP

* A new contact through the entry screen; Esc leaves it unsaved.
PROCEDURE NewContact
mname = SPACE(20)
mcity = SPACE(12)
mphone = SPACE(12)
msince = DATE()
CLEAR
@ 1, 2 SAY "New contact (Enter moves on, Esc leaves without saving)"
DO EntryScreen
IF READKEY() = 12
   RETURN
ENDIF
SET ORDER TO 1
SEEK UPPER(mname)
IF FOUND()
   @ 10, 2 SAY TRIM(mname) + " is already on file."
   WAIT
   RETURN
ENDIF
APPEND BLANK
REPLACE name WITH mname, city WITH mcity, phone WITH mphone, since WITH msince

* A contact found by the start of its name, edited on the entry screen.
PROCEDURE EditContact
mname = SPACE(20)
CLEAR
@ 1, 2 SAY "Edit contact"
@ 3, 2 SAY "Name begins " GET mname PICTURE "!XXXXXXXXXXXXXXXXXXX"
READ
IF READKEY() = 12 .OR. EMPTY(mname)
   RETURN
ENDIF
SET ORDER TO 1
SEEK UPPER(TRIM(mname))
IF .NOT. FOUND()
   @ 5, 2 SAY "No contact's name begins with " + TRIM(mname) + "."
   WAIT
   RETURN
ENDIF
mname = name
mcity = city
mphone = phone
msince = since
CLEAR
@ 1, 2 SAY "Edit contact (Esc leaves it as it was)"
DO EntryScreen
IF READKEY() <> 12
   REPLACE name WITH mname, city WITH mcity, phone WITH mphone, since WITH msince
ENDIF

* The entry screen of New and Edit, over the caller's variables. A name
* is required, and a contact cannot date from the future.
PROCEDURE EntryScreen
@ 3, 2 SAY "Name  " GET mname PICTURE "!XXXXXXXXXXXXXXXXXXX" VALID .NOT. EMPTY(mname) MESSAGE "A name is required"
@ 4, 2 SAY "City  " GET mcity PICTURE "!XXXXXXXXXXX"
@ 5, 2 SAY "Phone " GET mphone PICTURE "99999 999999" MESSAGE "Area code, then the number"
@ 6, 2 SAY "Since " GET msince VALID msince <= DATE() MESSAGE "The day we met (not after today)"
READ

* The report, by city, written to CONTACTS.TXT.
PROCEDURE WriteReport
SET ORDER TO 2
GO TOP
REPORT FORM contacts TO FILE contacts.txt
SET ORDER TO 1
CLEAR
@ 1, 2 SAY "The report is in CONTACTS.TXT (" + LTRIM(STR(RECCOUNT())) + " contacts)."
@ 3, 2 SAY "Press a key to go back."
= INKEY(0)

* A bar for each city, from the city order: one pass counts the cities,
* a second fills the bars.
PROCEDURE CityChart
SET ORDER TO 2
cities = 0
prev = ""
GO TOP
DO WHILE .NOT. EOF()
   IF cities = 0 .OR. UPPER(city) <> prev
      cities = cities + 1
      prev = UPPER(city)
   ENDIF
   SKIP
ENDDO
IF cities = 0
   RETURN
ENDIF
DECLARE counts[cities], names[cities]
n = 0
prev = ""
GO TOP
DO WHILE .NOT. EOF()
   IF n = 0 .OR. UPPER(city) <> prev
      n = n + 1
      prev = UPPER(city)
      names[n] = TRIM(city)
      counts[n] = 0
   ENDIF
   counts[n] = counts[n] + 1
   SKIP
ENDDO
SET ORDER TO 1
CLEAR
BARGRAPH counts LABELS names TITLE "Contacts per city" SUBTITLE "Contacts"
* The numbers as well, on the last row under the chart.
legend = ""
FOR n = 1 TO cities
   legend = legend + names[n] + " " + LTRIM(STR(counts[n])) + "   "
NEXT
@ 23, 2 SAY TRIM(legend) + "   (a key goes back)"
= INKEY(0)
