* NEXTKEY and CHKKEY look at the next key without taking it; INKEY takes
* it; the events the keys stand behind stay for the event functions.
SET EVENTMASK TO 127
? "NEXTKEY:", NEXTKEY(), NEXTKEY(), "CHKKEY:", CHKKEY()
? "INKEY takes it:", INKEY(), "then", INKEY(), "LASTKEY untouched:", LASTKEY()
? "the click before the key is still there:", CHKEVENT(), MROW(), MCOL()
? "none left:", NEXTKEY(), CHKKEY(), INKEY(), CHKEVENT()
KEYBOARD "q"
? "a stuffed key:", NEXTKEY(), CHKKEY(), INKEY()
