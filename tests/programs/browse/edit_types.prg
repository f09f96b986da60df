* Each kind of cell edits through its shape: a number is typed afresh, a
* date over its digits, a logical as T or F; a NOEDIT BROWSE changes
* nothing whatever is typed.
SET DATE BRITISH
SET CONFIRM ON
USE items
BROWSE FIELDS qty, due, paid
? "QTY:", qty, "DUE:", due, "PAID:", paid
BROWSE FIELDS name NOEDIT
? "NAME:", name
