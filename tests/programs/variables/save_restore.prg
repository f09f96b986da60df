* SAVE and RESTORE bring back every savable type with its width and decimals.
count = 5
yes = .T.
no = .F.
day = {12/31/1990}
amount = 1234.5
negative = -0.25
greeting = "Hello, world"
empty = ""
SAVE TO vars
RELEASE ALL
RESTORE FROM vars
DISPLAY MEMORY
? count, yes, no, day, amount, negative, greeting, empty, "|"
? count + 1, amount * 2, day + 1
* ADDITIVE keeps the variables that exist; without it they go.
extra = "extra"
RESTORE FROM vars ADDITIVE
? extra
RESTORE FROM vars
? extra
* LIKE and EXCEPT choose what is saved.
SAVE TO some ALL LIKE ?O*
SAVE TO others ALL EXCEPT ?O*
RELEASE ALL
RESTORE FROM some
DISPLAY MEMORY
RESTORE FROM others
DISPLAY MEMORY
