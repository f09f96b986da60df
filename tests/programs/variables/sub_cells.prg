* A program file that array_parameters.prg runs with an array argument.
PARAMETERS cells
? "sub-program reads:", cells[2, 3]
cells[2, 1] = "from the program file"
RETURN
