* SET switches and values reach the settings the operators, the date
* display and the output router read.
? 'ABC' = 'AB'
SET EXACT ON
? 'ABC' = 'AB', 'AB' = 'AB'
SET EXACT OFF
SET DECIMALS TO 4
? 2 / 3
SET CENTURY ON
? CTOD('07/04/90')
SET DATE GERMAN
? CTOD('04.07.1990')
SET CENTURY OFF
SET DATE AMERICAN
? CTOD('07/04/90')
SET CONSOLE OFF
? "hidden"
SET CONSOLE ON
? "shown"
