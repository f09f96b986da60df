* The light bar on the screen: the prompts stand where they were put, and
* the highlighted prompt's message is on the message line while it is
* highlighted (Down twice from the first, then Enter).
CLEAR
@ 5, 10 PROMPT "Add" MESSAGE "Add a record"
@ 6, 10 PROMPT "Browse"
@ 7, 10 PROMPT "Close" MESSAGE "Close the table"
n = 1
MENU TO n
@ 9, 10 SAY "chosen: " + LTRIM(STR(n))
