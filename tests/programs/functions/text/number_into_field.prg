* A number stored into a Numeric field is written as text in the field's
* width and decimals, by the rule STR follows: exact binary halves away from
* zero, other values by their binary value, and a value that cannot be
* written (too wide, infinite) as asterisks, which read back as 0. Each
* line shows the value read back from the field.
USE prices
REPLACE amt WITH 0.125
? "amt 0.125", amt
REPLACE amt WITH -0.125
? "amt -0.125", amt
REPLACE amt WITH 2.675
? "amt 2.675", amt
REPLACE amt WITH 2.345
? "amt 2.345", amt
REPLACE qty WITH 2.5
? "qty 2.5", qty
REPLACE qty WITH -0.5
? "qty -0.5", qty
REPLACE qty WITH 3.5
? "qty 3.5", qty
REPLACE qty WITH 12345
? "qty 12345", qty
REPLACE amt WITH 10 ^ 308 * 10
? "amt inf", amt
