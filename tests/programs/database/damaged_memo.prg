* A memo file shorter than its next free block says is damaged: a text
* that must go to its end cannot (error 97) and the file stays as it was.
* A text that was read first and fits its old blocks is still rewritten
* in place.
USE near
REPLACE text WITH "abc"
CLOSE DATABASES
USE near
? "near:", text
USE wide
REPLACE text WITH "abc"
CLOSE DATABASES
USE wide
? "wide:", text
USE far
REPLACE text WITH "abc"
CLOSE DATABASES
USE far
? "far:", text
x = LEN(text)
REPLACE text WITH "in place"
CLOSE DATABASES
USE far
? "far:", text
CLOSE DATABASES
