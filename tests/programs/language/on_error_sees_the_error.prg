* The ON ERROR routine sees the error's number and line through ERROR()
* and PROCLINE(), no box is shown, and the program goes on after each
* failed statement.
ON ERROR DO HANDLER
x = 1 / 0
? 'continued'
y = NOSUCHVAR + 1
? 'end'
PROCEDURE HANDLER
? 'handled', ERROR(), PROCLINE()
RETURN
