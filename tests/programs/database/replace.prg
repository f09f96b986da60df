* REPLACE over scopes, with several fields, and the conversions of the
* values stored.
USE stock
DO list
* Without a scope: the current record only.
GO 2
REPLACE qty WITH qty * 10
DO list
* NEXT 3 from record 9 of 10 reaches 9 and 10.
GO 9
REPLACE NEXT 3 qty WITH 0
DO list
* RECORD n, REST, ALL, FOR and WHILE.
REPLACE RECORD 1 name WITH "first"
GO 7
REPLACE REST name WITH "rest"
DO list
REPLACE ALL qty WITH RECNO() * 100 FOR qty > 4 .AND. qty < 8
DO list
GO 3
REPLACE qty WITH -1 WHILE qty < 5
DO list
REPLACE ALL name WITH "x" + name WHILE qty < 9
DO list
* The pairs are stored in the order written: the second sees the first.
GO 4
REPLACE qty WITH 2.5, name WITH STR(qty * 2, 4, 1)
? "in order:", name, STR(qty, 8, 2)
* Logical, Date and Character values, and texts into other types.
REPLACE ok WITH .T., seen WITH {03/04/95}
? "typed:", ok, seen
REPLACE ok WITH "n", seen WITH "12/31/99"
? "from texts:", ok, seen
* 42.125 is an exact half in binary: it is stored away from zero.
REPLACE qty WITH "42.125"
? "number from a text:", STR(qty, 8, 2)
REPLACE name WITH 12.5
? "number into text:", "<" + name + ">"
REPLACE name WITH "a text longer than the field"
? "cut:", "<" + name + ">"
* A number too wide for its field fills it with asterisks, which read
* back as 0.
REPLACE qty WITH 123456789
GO 4
? "too wide:", qty
* A Date into a Numeric field is error 99; a memory variable is no field.
REPLACE qty WITH DATE()
x = 1
REPLACE x WITH 2
CLOSE DATABASES
USE stock
? "in the file:"
DO list

PROCEDURE list
PRIVATE line
line = ""
GO TOP
DO WHILE .NOT. EOF()
  line = line + " " + TRIM(name) + "=" + LTRIM(STR(qty, 8, 2))
  SKIP
ENDDO
? line
RETURN
