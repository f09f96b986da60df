* Typed keys and a mouse click reach a program in a window. Each step is
* written to events.txt as soon as it is read, so that the test knows when
* to take the next one. Moves and sizes are left out of the event mask: the
* window makes them itself when it appears.
SET EVENTMASK TO 31
@ 0, 0 SAY "Window input smoke test"
h = FCREATE("events.txt")
n = FPUTS("ready", h)
ACCEPT "Name: " TO name
n = FPUTS("accept [" + name + "]" + STR(LASTKEY(), 4), h)
WAIT "" TO k
n = FPUTS("wait [" + k + "]" + STR(LASTKEY(), 5), h)
WAIT "" TO k
n = FPUTS("event" + STR(EVENT(), 3) + STR(MROW(), 3) + STR(MCOL(), 3) + " [" + k + "]", h)
n = FCLOSE(h)
QUIT
