* An unknown key name in --keys ends the run before the program starts.
? "never"
