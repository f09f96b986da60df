* Clicks during READ: a click on another field leaves the field being
* edited (it is stored and validated) and goes to the GET clicked; a click
* on a check box toggles it without leaving the field; a field whose VALID
* fails keeps the cursor however it is clicked away from.
a = "aaa"
b = "bbb"
c = "ccc"
n = 5
ok = .F.
CLEAR
@ 1, 0 GET a
@ 2, 0 GET b
@ 3, 0 GET c
@ 4, 0 GET n PICTURE "99" VALID n < 8
@ 6, 0 GET ok CHECKBOX "Done"
READ
? a, b, c, n, ok, READKEY()
