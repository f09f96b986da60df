* LIST and DISPLAY of records: numbers, marks, values and memo texts.
SET MEMOWIDTH TO 10
USE items
? "LIST NEXT 3 from record 1, every field:"
LIST NEXT 3
? "LIST of values, FOR and OFF:"
LIST name, qty * 2 FOR qty > 40 OFF
? "LIST FIELDS, NEXT 3 from record 29 of 30:"
GO 29
LIST FIELDS name, ok NEXT 3
? "DISPLAY shows the current record only:"
GO 5
DISPLAY name
? "DISPLAY RECORD 2, WHILE and REST:"
DISPLAY RECORD 2 name
GO 27
DISPLAY name WHILE qty < 42 OFF
GO 29
DISPLAY REST name
SET DELETED ON
? "SET DELETED ON passes record 2:"
GO TOP
LIST NEXT 3 name
SET DELETED OFF
SET FILTER TO ok
? "SET FILTER TO ok:"
LIST name WHILE RECNO() < 6
SET FILTER TO
? "TO PRINTER:"
LIST NEXT 2 name TO PRINTER
* DISPLAY ALL waits for a key after each screenful: the first DISPLAY
* takes the key "x" at its one pause; Esc at the first pause of the second
* ends it there; "y" is left for INKEY().
DISPLAY ALL name OFF
? "after the first DISPLAY:", RECNO()
DISPLAY ALL name OFF
? "after Esc:", RECNO(), INKEY()
? "LIST does not wait:"
LIST ALL name WHILE RECNO() < 3
