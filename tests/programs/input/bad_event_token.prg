* An event token with bad operands in --keys ends the run before the
* program starts.
? "never"
