* A routine that declares more parameters than the call passes stops with
* a clear error instead of taking its caller's values.
a = "keep me"
DO two WITH 1
? "after the error, a =", a

PROCEDURE two
PARAMETERS p, q
? "never", p, q
