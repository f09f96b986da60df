* Text in a font slot becomes a text object, once: the next text is in the
* grid again. SET FONT n TO defines a slot; slot 0 stays as it is.
SET FONT 5 TO "Helv", 20, "BI"
SET FONT 0 TO "Courier", 30
SET FONT TO 5
@ 2, 2 SAY "big"
@ 3, 2 SAY "grid"
SET FONT TO 99
@ 4, 2 SAY "slot 99 is 0"
x = INKEY(0)
