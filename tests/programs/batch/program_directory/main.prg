* Runs a program file beside it, which runs another: both are found in the
* program's own directory however the program was named.
? "main"
DO first
? "back in main"
