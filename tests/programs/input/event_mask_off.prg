* With the event mask 0, clicks, menu choices, moves and sizes make no
* event, and the main window's Close asks "Exit this Program?": cancelled
* the program goes on, confirmed it ends.
SET EVENTMASK TO 0
? "the first event is the key after them:", CHKEVENT(), LASTKEY()
? "INKEY passes the Close by:", INKEY(), EVENT()
? "the Close, cancelled, is no event: the next is the key", CHKEVENT(), LASTKEY()
? "the Close, confirmed, ends the run"
x = CHKEVENT()
? "not reached"
