* A notice that arrives while REQUEST waits for its own answer is kept for
* the watched variable; a long answer is cut to 253 characters. A watched
* memory variable begins no record; a watched field does.
PUBLIC city
city = "none"
USE places
DDE CONNECT "NOTIFIER", "Memory"
? "advise", AUTODATA("CITY")
DDE WATCH city
? "request", REQUEST("NAME")
? "long", LEN(REQUEST("LONG"))
k = INKEY(0)
? "watched", city, "records", RECCOUNT()
DDE WATCH town
? "advise field", AUTODATA("TOWN")
k = INKEY(0)
GO BOTTOM
? "watched field", town, "records", RECCOUNT()
* The data procedure runs before or after the value is stored.
city = "none"
DDE WATCH city DO shown FIRST
? "advise first", AUTODATA("CITY")
k = INKEY(0)
city = "none"
DDE WATCH city DO shown
? "advise after", AUTODATA("CITY")
k = INKEY(0)
DDE TERMINATE

PROCEDURE shown
? "the procedure sees", city
RETURN
