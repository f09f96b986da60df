* A radio group starts with the button of the variable's value checked;
* a click on another button assigns its text at once, and * The dump at this wait shows Blue and Dark checked.
x = INKEY(0)
CLEAR GETS
* leaves the last choice in the variable. A value no button has checks
* the first, which the variable then takes.
SET EVENTMASK TO 127
CLEAR
colour = "Green"
shade = "Purple"
@ 2, 5 GET colour RADIO "Red;Green;Blue"
@ 2, 40 GET shade RADIO "Light;Dark" ACROSS
? "start:", colour, shade
k = CHKEVENT()
? "after Blue:", colour, k
k = CHKEVENT()
? "after Dark:", shade
* The dump at this wait shows Blue and Dark checked.
x = INKEY(0)
CLEAR GETS
? "cleared:", colour, shade
