* A GET's MESSAGE is on the message line while its field is edited, and
* gone once the READ is in the next field.
a = "ann"
b = "bob"
CLEAR
@ 1, 0 GET a MESSAGE "Type the first name"
@ 2, 0 GET b
READ
? a, b
