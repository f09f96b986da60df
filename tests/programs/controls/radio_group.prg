* A radio group starts with the button of the variable's value checked;
* a click on another button assigns its text at once, and clearing the
* GETs leaves the last choice in the variable. A value no button has
* checks the first, which the variable then takes. Bound controls make
* no event: CHKEVENT reports the key typed after each click.
CLEAR
colour = "Green"
shade = "Purple"
@ 2, 5 GET colour RADIO "Red;Green;Blue"
@ 2, 40 GET shade RADIO "Light;Dark" ACROSS
? "start:", colour, shade
* The first dump shows Green and Light checked.
x = INKEY(0)
k = CHKEVENT()
? "after Blue:", colour, k, LASTKEY()
k = CHKEVENT()
? "after Dark:", shade, k, LASTKEY()
* The second dump shows Blue and Dark checked.
x = INKEY(0)
CLEAR GETS
? "cleared:", colour, shade
