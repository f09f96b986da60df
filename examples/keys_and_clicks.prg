* An example that talks back: it draws a frame, asks for a line with ACCEPT
* and a number with INPUT, sums them up in a window of its own, reacts to a
* mouse click through EVENT(), and waits for a key before it ends, so that
* its window stays open until you are done.
*
*   build/bin/quorix examples/keys_and_clicks.prg
*
* Only clicks and keys are events here: moves and sizes of the window are
* left out of the event mask.
SET EVENTMASK TO 31
SET COLOR TO W+/B
CLEAR
@ 0, 0 TO 17, 62 DOUBLE
@ 1, 2 SAY "Keys and clicks"
SET COLOR TO GR+/B
@ 2, 2 SAY "Type an answer and press Enter."
SET COLOR TO W+/B
@ 3, 0 SAY ""
ACCEPT "  Your name: " TO name
IF LEN(name) = 0
  name = "stranger"
ENDIF
INPUT "  How many cups of tea today? " TO cups
SET COLOR TO BG+/B
@ 7, 2 SAY "Hello, " + name + "!"
IF TYPE("cups") = "N"
  @ 8, 2 SAY "That makes " + LTRIM(STR(cups * 7)) + " cups a week."
ELSE
  @ 8, 2 SAY "That was no number, but thank you all the same."
ENDIF
* The summary goes into a window of its own, boxed, beside the questions.
DEFINE WINDOW summary FROM 1, 40 TO 5, 60
SET COLOR TO N/W
CLEAR
@ 0, 0 TO 3, 19
@ 1, 2 SAY "name: " + LEFT(name, 10)
IF TYPE("cups") = "N"
  @ 2, 2 SAY "cups: " + LTRIM(STR(cups))
ENDIF
DEACTIVATE WINDOW summary
SET COLOR TO GR+/B
@ 10, 2 SAY "Now click anywhere in the window, or press a key."
@ 11, 0 SAY ""
WAIT "" TO k
SET COLOR TO W+/B
DO CASE
CASE EVENT() = 10
  @ 13, 2 SAY "You clicked row " + LTRIM(STR(MROW())) + ", column " + LTRIM(STR(MCOL())) + "."
CASE EVENT() = 1
  @ 13, 2 SAY "You pressed the key with code " + LTRIM(STR(LASTKEY())) + "."
OTHERWISE
  @ 13, 2 SAY "Something else happened (event " + LTRIM(STR(EVENT())) + ")."
ENDCASE
SET COLOR TO GR+/B
@ 15, 2 SAY "Press any key to end."
@ 16, 0 SAY ""
* Clicks now only wait on: the run ends with a key.
DO WHILE .T.
  WAIT "" TO k
  IF EVENT() = 1
    EXIT
  ENDIF
ENDDO
RELEASE WINDOW summary
SET COLOR TO
CLEAR
