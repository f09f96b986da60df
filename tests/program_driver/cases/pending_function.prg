[!!! Error !!!] Malformed compiled code or expression block.
Function SEEK() is not available in this runtime
Program-X, Line 3.
