* Each value of a ? list is evaluated once: a function in the list runs
* once per value, and the values show in the order of the list.
calls = 0
? counted(), counted(), "between", counted()
? calls

FUNCTION counted
calls = calls + 1
RETURN calls * 10
