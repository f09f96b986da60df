* Numbers written as text by STR, '?' and TOSTRING, one case a line (STR
* results between brackets). A value exactly halfway in binary rounds away
* from zero (2.5, -0.5, 0.125, 10.125); any other value is decided by its
* binary value (2.345 is stored a little above, 2.675 a little below). A
* value that does not fit, and an infinity or NaN, fills the width with
* asterisks.
? "STR(3.14159, 8, 2)", "[" + STR(3.14159, 8, 2) + "]"
? "STR(12345, 3)", "[" + STR(12345, 3) + "]"
? "STR(0, 5, 2)", "[" + STR(0, 5, 2) + "]"
? "LEN(STR(7))", LTRIM(STR(LEN(STR(7))))
? "STR(7)", "[" + STR(7) + "]"
? "STR(2.5, 3, 0)", "[" + STR(2.5, 3, 0) + "]"
? "STR(3.5, 3, 0)", "[" + STR(3.5, 3, 0) + "]"
? "STR(-0.5, 4, 0)", "[" + STR(-0.5, 4, 0) + "]"
? "STR(-2.5, 4)", "[" + STR(-2.5, 4) + "]"
? "STR(0.125, 5, 2)", "[" + STR(0.125, 5, 2) + "]"
? "STR(10.125, 6, 2)", "[" + STR(10.125, 6, 2) + "]"
? "STR(0.375, 5, 2)", "[" + STR(0.375, 5, 2) + "]"
? "STR(9.5, 3, 0)", "[" + STR(9.5, 3, 0) + "]"
? "STR(99.5, 2, 0)", "[" + STR(99.5, 2, 0) + "]"
? "STR(-99.5, 5, 0)", "[" + STR(-99.5, 5, 0) + "]"
? "STR(2.345, 5, 2)", "[" + STR(2.345, 5, 2) + "]"
? "STR(2.675, 5, 2)", "[" + STR(2.675, 5, 2) + "]"
? "STR(1125899906842624.25, 20, 1)", "[" + STR(1125899906842624.25, 20, 1) + "]"
? "STR(1.5, 6, -1)", "[" + STR(1.5, 6, -1) + "]"
? "STR(0.125, 6, -1)", "[" + STR(0.125, 6, -1) + "]"
big = 10 ^ 308
inf = big * 10
nan = inf - inf
? "STR(inf, 8, 2)", "[" + STR(inf, 8, 2) + "]"
? "STR(-inf, 8, 2)", "[" + STR(-inf, 8, 2) + "]"
? "STR(nan, 8, 2)", "[" + STR(nan, 8, 2) + "]"
? "STR(inf, 6, -1)", "[" + STR(inf, 6, -1) + "]"
? "TOSTRING(inf)", "[" + TOSTRING(inf) + "]"
? "? inf"
? inf
? "? -inf"
? -inf
? "? nan"
? nan
? "? 1/8 with SET DECIMALS 2"
? 1/8
? "? 2.675 with SET DECIMALS 2"
? 2.675
SET DECIMALS TO 0
? "? 2.5 with SET DECIMALS 0"
? 2.5
? "? -0.5 with SET DECIMALS 0"
? -0.5
? "? 1.4 with SET DECIMALS 0"
? 1.4
half = 0.5
? "? half + 2 with SET DECIMALS 0"
? half + 2
? "@ SAY 2.5 with SET DECIMALS 0:"
@ 60, 0 SAY 2.5
? "@ SAY inf:"
@ 61, 0 SAY inf
