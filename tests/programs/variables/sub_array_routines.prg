* The routines of array_parameters.prg kept in a procedure file.
PROCEDURE add_up
PARAMETERS amounts
amounts[4] = amounts[1] + amounts[2] + amounts[3]
RETURN
