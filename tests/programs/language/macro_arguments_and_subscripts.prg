* A macro followed at once by parentheses takes them into its text, so a
* variable can name the function to call or the array to read; subscripts
* in brackets come whole, blanks and commas included. One case a line.
DECLARE scores[3], grid[2, 2]
scores[2] = 42
grid[2, 1] = "g21"
fn = "Twice"
arr = "scores"
x = 5
? "&fn(21)", &fn(21)
? "&fn(scores[2] + 1)", &fn(scores[2] + 1)
? "&fn(x) + 1", &fn(x) + 1
? "parenthesis in a string", &fn(LEN("a(b"))
? "string argument", &fn("ab")
? "&arr(2)", &arr(2)
? "&arr[x - 3]", &arr[x - 3]
g = "grid"
? "&g[2, 1]", &g[2, 1]

FUNCTION Twice
PARAMETERS v
RETURN v + v
