* MENU TO over three prompts, one case a line: the variable's number is
* the prompt highlighted first (anything outside 1 to 3, the number just
* past the last included, starts on the first); Enter, PgUp and PgDn
* choose, Escape gives 0, the cursor keys wrap around and a letter moves
* to the first prompt it starts (none: a beep, no move). A variable that
* holds no number becomes 1 first. Without prompts, after a MENU TO or a
* CLEAR GETS, MENU TO reads no key and leaves the variable alone.
SET TALK OFF
DO choose WITH "Enter on the start value 2:", 2
DO choose WITH "Escape:", 1
DO choose WITH "Up on the first wraps to the last:", 1
DO choose WITH "Down on the last wraps to the first:", 3
DO choose WITH "start 4, past the last prompt:", 4
DO choose WITH "start 0:", 0
DO choose WITH "start -2:", -2
DO choose WITH "the letter c, then Enter:", 1
DO choose WITH "the letter z beeps:", 2
DO choose WITH "End, then Enter:", 1
DO choose WITH "Home, then Enter:", 3
DO choose WITH "PgDn:", 2
DO choose WITH "a text variable:", "text"
n = 7
MENU TO n
? "a second MENU TO:", n
DO prompts
CLEAR GETS
n = 5
MENU TO n
? "after CLEAR GETS:", n
k = INKEY(0)
? "the next key is still there:", CHR(k)

PROCEDURE prompts
@ 20, 2 PROMPT "Add" MESSAGE "Add a record"
@ 20, 10 PROMPT "Browse"
@ 20, 20 PROMPT "Close" MESSAGE "Close the table"
RETURN

PROCEDURE choose
PARAMETERS label, start
DO prompts
n = start
MENU TO n
? label, n, TYPE("n")
RETURN
