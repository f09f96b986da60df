* An array passed by name to a routine goes whole, by reference: the
* routine hands it on to the array functions or to another routine, and
* the caller sees the changes.
DECLARE totals[4]
totals[1] = 5
DO clear_all WITH totals
? "after DO:", totals[1], totals[4]
totals[2] = 9
? "found at:", where(@totals, 9)
RETURN

PROCEDURE clear_all
PARAMETERS list
DO fill_with WITH list, 7
RETURN

PROCEDURE fill_with
PARAMETERS list, value
AFILL(list, value)
RETURN

FUNCTION where
PARAMETERS list, wanted
RETURN ASCAN(list, wanted)
