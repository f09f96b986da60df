* An invoice: line amounts rounded to cents, the largest and smallest line,
* whole units, a credit line shown by its absolute value, tax rounded to
* cents, the total in whole dollars, and the due dates 10 and 30 days on.
* Amounts are shown with STR(x, 10, 2) (fixed, 2 decimals, 10 wide).
subtotal = 0
units = 0
credit = 0
top = -999999
low = 999999
issued = CTOD("12/01/90")
DO addline WITH 3, 19.99, 0
DO addline WITH 12, 4.255, 10
DO addline WITH 1, 149.5, 15
DO addline WITH 2.5, 8.4, 0
DO addline WITH -1, 19.99, 0
tax = ROUND(subtotal * 0.075, 2)
total = subtotal + tax
? "Subtotal", STR(subtotal, 10, 2)
? "Tax", STR(tax, 10, 2)
? "Total", STR(total, 10, 2)
? "Whole dollars", STR(ROUND(total, 0), 10, 2), STR(INT(total), 10, 2)
? "Largest line", STR(top, 10, 2)
? "Smallest line", STR(low, 10, 2)
? "Credit", STR(credit, 10, 2)
? "Units", STR(units, 4)
? "Discount until", DTOC(issued + 10)
? "Due", DTOC(issued + 30)
? "Days to pay", STR((issued + 30) - (issued + 10), 4)

PROCEDURE addline
PARAMETERS q, p, d
amt = ROUND(q * p * (100 - d) / 100, 2)
subtotal = subtotal + amt
units = units + INT(q)
top = MAX(top, amt)
low = MIN(low, amt)
IF amt < 0
  credit = credit + ABS(amt)
ENDIF
? STR(q, 6, 1), STR(p, 8, 3), STR(d, 3), STR(amt, 10, 2)
RETURN
