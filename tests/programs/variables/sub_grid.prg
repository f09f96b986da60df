* A program file that leaves a two-dimensional array behind.
PUBLIC shared
DECLARE shared[2, 2]
shared[1, 2] = 12
RETURN
