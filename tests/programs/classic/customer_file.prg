* Customer file maintenance: the table is made from the structure that
* comes with the application, indexed two ways, searched, added to
* through an entry screen, listed by name and by town, and packed.
SET TALK OFF
SET SAFETY OFF
SET DATE BRITISH
CLEAR
IF .NOT. FILE("CUST.DBF")
   CREATE cust FROM custstru
ENDIF
USE cust
APPEND BLANK
REPLACE custno WITH "00100", name WITH "Smith & Sons", city WITH "Leeds", balance WITH 120.50
APPEND BLANK
REPLACE custno WITH "00200", name WITH "Adams Ltd", city WITH "York", balance WITH 75
APPEND BLANK
REPLACE custno WITH "00150", name WITH "Brown Bros", city WITH "Leeds", balance WITH 310.25
INDEX ON custno TO custno
INDEX ON UPPER(name) TO custname
SET INDEX TO custno, custname
? "Customers:", RECCOUNT()
SEEK "00150"
IF FOUND()
   ? "Found", TRIM(name), "in", TRIM(city)
ENDIF
FIND 00999
? "00999 found:", FOUND(), "at end:", EOF()
* A new customer through the entry screen: the number fills its field,
* so the cursor moves on by itself.
mno = SPACE(5)
mname = SPACE(20)
mbal = 0.00
@ 5, 0 SAY "Number " GET mno PICTURE "99999"
@ 6, 0 SAY "Name   " GET mname PICTURE "@!"
@ 7, 0 SAY "Balance" GET mbal PICTURE "99999.99"
READ
CLEAR
SEEK mno
IF .NOT. FOUND()
   APPEND BLANK
   REPLACE custno WITH mno, name WITH mname, balance WITH mbal, since WITH CTOD("01/02/95")
ENDIF
SET ORDER TO 2
GO TOP
? "By name:"
DO WHILE .NOT. EOF()
   ? custno, name, STR(balance, 9, 2), DTOC(since)
   SKIP
ENDDO
SET FILTER TO city = "Leeds"
GO TOP
? "In Leeds:"
DO WHILE .NOT. EOF()
   ? " ", TRIM(name)
   SKIP
ENDDO
SET FILTER TO
SET ORDER TO 1
SEEK "00200"
DELETE
SET DELETED ON
COUNT TO live
? "Live records:", live
PACK
? "After PACK:", RECCOUNT()
LIST custno, name, balance
USE
* The run leaves no table behind: a closed table carries today's date.
ERASE cust.dbf
ERASE custno.ndx
ERASE custname.ndx
