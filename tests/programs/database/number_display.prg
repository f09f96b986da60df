* A Numeric field shows in its own width and decimals, 0 decimals
* included; a number with no variable in the expression takes SET DECIMALS.
USE people
? age, height
? age * 2
SKIP
? age, height
x = age
? x
? 2 / 4
SET DECIMALS TO 3
? age
? 1 / 8
* Stores into a variable that already holds a number take the decimals of
* the value's variable too.
x = height
? x
x = age
? x
