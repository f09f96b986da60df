* A check box needs a Logical variable (error 5); a radio group and a
* list box need a Character one (error 111).
ON ERROR DO report
flag = "T"
choice = 3
@ 2, 5 GET flag CHECKBOX "Flag"
@ 3, 5 GET choice RADIO "a;b"
@ 4, 5 GET choice LISTBOX "t;a;b"
? "variables kept:", flag, choice

PROCEDURE report
? "error", ERROR()
RETURN
