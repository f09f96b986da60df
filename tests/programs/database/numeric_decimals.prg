* A Numeric field needs room for the point and a digit before it besides
* its decimals: a table whose field has more decimals than that is no sound
* table (error 42); one with just enough opens. Decimals of other types are
* not looked at.
USE wide
? "after wide"
USE tight
? "after tight"
USE fits
? "fits:", RECCOUNT(), QTY, LABEL
REPLACE qty WITH 9.25
? "stored:", QTY
