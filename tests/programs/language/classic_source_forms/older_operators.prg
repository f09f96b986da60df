* "%" is MOD(): the remainder takes the divisor's sign, unlike "\". "**" is
* "^", right-associative and above "*". One line per case: the text and
* its value as compiled; then the same texts compiled at run time (macros).
? "7 % 3", 7 % 3
? "-7 % 3", -7 % 3
? "7 % -3", 7 % -3
? "-6 % 3", -6 % 3
? "-7 \ 3", -7 \ 3
? "7.5 % 2", 7.5 % 2
? "2 + 10 % 4 * 3", 2 + 10 % 4 * 3
? "2 ** 3", 2 ** 3
? "2 ** 3 ** 2", 2 ** 3 ** 2
? "2 * 3 ** 2", 2 * 3 ** 2
? "-2 ** 2", -2 ** 2
? "(1 + 1) ** (1 + 2) ^ 1", (1 + 1) ** (1 + 2) ^ 1
DECLARE cases[12]
cases[1] = "7 % 3"
cases[2] = "-7 % 3"
cases[3] = "7 % -3"
cases[4] = "-6 % 3"
cases[5] = "-7 \ 3"
cases[6] = "7.5 % 2"
cases[7] = "2 + 10 % 4 * 3"
cases[8] = "2 ** 3"
cases[9] = "2 ** 3 ** 2"
cases[10] = "2 * 3 ** 2"
cases[11] = "-2 ** 2"
cases[12] = "(1 + 1) ** (1 + 2) ^ 1"
i = 1
DO WHILE i <= 12
  e = cases[i]
  ? "macro", e, &e
  i = i + 1
ENDDO
a = 17
b = 5
? "variables", a % b, a ** 2 % b, a%b
* "**" in a skeleton is still two wildcards: only BB is left.
RELEASE ALL
aa = 1
bb = 2
RELEASE ALL LIKE A**
LIST MEMORY
