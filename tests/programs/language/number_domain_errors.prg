* A mathematics function whose argument lies outside its domain, or whose
* result is too large for a number, is an error naming the function
* (answered Ignore here), never a NaN or an infinity for later arithmetic.
* MOD by 0 is a division by zero as for the "\" operator.
? SQRT(-1)
? LOG(0)
? LOG10(-5)
? ASIN(2)
? ARCCOS(-1.5)
? EXP(1000)
? MOD(5, 0)
? "after"
