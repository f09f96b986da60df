* A second program of the same test runs under the same fixed date.
? "then today:", DTOS(DATE())
