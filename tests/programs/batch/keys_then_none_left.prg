* Keys come from --keys in turn; a look without waiting finds none left and
* gives 0, and a key wait with none left ends the run with status 2.
? INKEY(0), INKEY(0), INKEY(0)
? INKEY()
k = INKEY(0)
? "never"
