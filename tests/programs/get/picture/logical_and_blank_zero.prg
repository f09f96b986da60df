* A Logical through a template of Y shows Y or N, through L shows T or F;
* @Z shows a zero as blanks of the field's width and other numbers as @N
* does. One case a line (results between brackets), then the same through
* @ ... SAY PICTURE, which formats the same way.
? ".T. Y", "[" + TRANSFORM(.T., "Y") + "]"
? ".F. Y", "[" + TRANSFORM(.F., "Y") + "]"
? ".T. L", "[" + TRANSFORM(.T., "L") + "]"
? ".F. L", "[" + TRANSFORM(.F., "L") + "]"
? ".T. @! Y", "[" + TRANSFORM(.T., "@! Y") + "]"
? ".T. no picture", "[" + TRANSFORM(.T., "") + "]"
? "0 @Z 999.99", "[" + TRANSFORM(0, "@Z 999.99") + "]"
? "0.00 @Z 9,999", "[" + TRANSFORM(0.00, "@Z 9,999") + "]"
? "5 @Z 999.99", "[" + TRANSFORM(5, "@Z 999.99") + "]"
? "-7 @Z 9999", "[" + TRANSFORM(-7, "@Z 9999") + "]"
? "0 @N 999.99", "[" + TRANSFORM(0, "@N 999.99") + "]"
? "0 @Z", "[" + TRANSFORM(0, "@Z") + "]"
CLEAR
@ 0, 0 SAY .T. PICTURE "Y"
@ 0, 2 SAY .F. PICTURE "Y"
@ 0, 4 SAY "|"
@ 1, 0 SAY 0 PICTURE "@Z 999.99"
@ 1, 6 SAY "|"
@ 2, 0 SAY 12 PICTURE "@Z 999.99"
@ 2, 6 SAY "|"
