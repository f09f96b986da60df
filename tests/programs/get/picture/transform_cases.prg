* Values shown through PICTURE templates by TRANSFORM, one case a line
* (results between brackets). A comma before the first digit is the fill
* character; "$" or "*" in front fills leading blanks; without R a literal
* replaces the value's character, with R it is inserted.
? "1234.5 99,999.99", "[" + TRANSFORM(1234.5, "99,999.99") + "]"
? "12 99,999.99", "[" + TRANSFORM(12, "99,999.99") + "]"
? "5 $$$.99", "[" + TRANSFORM(5, "$$$.99") + "]"
? "12 ***,***.99", "[" + TRANSFORM(12, "***,***.99") + "]"
? "0 9.99", "[" + TRANSFORM(0, "9.99") + "]"
? "123456 999.99", "[" + TRANSFORM(123456, "999.99") + "]"
? "-12.5 @( 999.99", "[" + TRANSFORM(-12.5, "@( 999.99") + "]"
? "12.5 @( 999.99", "[" + TRANSFORM(12.5, "@( 999.99") + "]"
? "-12.5 @< 999.99", "[" + TRANSFORM(-12.5, "@< 999.99") + "]"
? "12.5 @C 999.99", "[" + TRANSFORM(12.5, "@C 999.99") + "]"
? "-12.5 @C 999.99", "[" + TRANSFORM(-12.5, "@C 999.99") + "]"
? "-12.5 @X 999.99", "[" + TRANSFORM(-12.5, "@X 999.99") + "]"
? "12.5 @X 999.99", "[" + TRANSFORM(12.5, "@X 999.99") + "]"
? "-1234.5 @( 99,999.99", "[" + TRANSFORM(-1234.5, "@( 99,999.99") + "]"
? "abc @!", "[" + TRANSFORM("abc", "@!") + "]"
? "abc !X!", "[" + TRANSFORM("abc", "!X!") + "]"
? "5551234 @R 999-9999", "[" + TRANSFORM("5551234", "@R 999-9999") + "]"
? "5551234 999-9999", "[" + TRANSFORM("5551234", "999-9999") + "]"
? "5551234 @R (999) 999", "[" + TRANSFORM("5551234", "@R (999) 999") + "]"
? "5551234 number 999-9999", "[" + TRANSFORM(5551234, "999-9999") + "]"
? "abcdefghij @S4", "[" + TRANSFORM("abcdefghij", "@S4") + "]"
? "12 @N 9999", "[" + TRANSFORM(12, "@N 9999") + "]"
? "-7 @Z 9999", "[" + TRANSFORM(-7, "@Z 9999") + "]"
? "abc no picture", "[" + TRANSFORM("abc", "") + "]"
d = CTOD("12/25/26")
SET DATE BRITISH
? "12/25/26 @D", "[" + TRANSFORM(d, "@D") + "]"
SET DATE AMERICAN
? "12/25/26 @E", "[" + TRANSFORM(d, "@E") + "]"
? "12/25/26 99.99.99", "[" + TRANSFORM(d, "99.99.99") + "]"
