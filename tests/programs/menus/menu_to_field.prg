* MENU TO into table fields: a numeric field's value (2) is the prompt
* highlighted first, Down wraps round to the first, and the field takes
* the choice; a text field cannot be made a number (error 93).
ON ERROR DO handler
USE picks
@ 20, 2 PROMPT "One"
@ 20, 10 PROMPT "Two"
MENU TO choice
? "numeric field:", choice
@ 20, 2 PROMPT "One"
MENU TO name
? "text field:", name

PROCEDURE handler
?? " error", LTRIM(STR(ERROR()))
RETURN
