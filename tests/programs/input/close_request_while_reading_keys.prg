* With event-mask bit 0x01 a key reader with no key to give turns the main
* window's Close into a close request, which the next event read reports.
SET EVENTMASK TO 31
? "INKEY:", INKEY(), "then the event:", CHKEVENT(), "and then:", CHKEVENT()
