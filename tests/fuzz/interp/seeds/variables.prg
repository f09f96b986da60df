* Variables of every kind, arrays, scopes, and memory files.
PUBLIC shared
shared = "public"
count = 5
price = 12.75
ok = .T.
day = CTOD("07/04/90")
DECLARE grid[3, 4]
grid[2, 3] = "cell"
STORE 0 TO a, b, c
DO scoped WITH count, price * 2
? count, shared, grid[2, 3]
SAVE TO vars
RELEASE ALL LIKE a*
RESTORE FROM vars ADDITIVE
DISPLAY MEMORY
RELEASE count, price
CLEAR MEMORY
? TYPE("shared")

PROCEDURE scoped
PARAMETERS n, m
PRIVATE count
count = n + m
inner = "gone at return"
RETURN
