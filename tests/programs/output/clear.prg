* CLEAR MEMORY and CLEAR ALL release the variables, PUBLIC ones too;
* CLEAR and CLEAR SCREEN clear the screen and home the cursor; CLEAR GETS
* leaves both alone.
PUBLIC shared
shared = "public"
a = 1
? a, shared
CLEAR MEMORY
? shared
c = 3
CLEAR ALL
? c
d = 4
CLEAR GETS
? d
@ 5, 10 SAY "on row five"
CLEAR SCREEN
?? "home after CLEAR SCREEN"
@ 7, 3 SAY "on row seven"
CLEAR
?? "home after CLEAR"
@ 9, 4 SAY "on row nine"
?? "right after it"
