* The string and conversion functions on the values where a quick form
* of one could part from the general rules: whole numbers and fractions,
* widths that just fit or overflow, rounding at .5, negative numbers and
* zeros, empty texts, the 254/255-character limits, Character variables
* read, changed and stored back inside one statement. One case a line;
* texts are shown between brackets.
DECLARE nums[24]
nums[1] = 0
nums[2] = 7
nums[3] = -7
nums[4] = 1234
nums[5] = -1234
nums[6] = 99999
nums[7] = 2.5
nums[8] = -2.5
nums[9] = 0.125
nums[10] = 1.005
nums[11] = 2.675
nums[12] = 999999999999999
nums[13] = 1000000000000000
nums[14] = -999999999999999
nums[15] = 123456789.5
nums[16] = 0.5
nums[17] = -0.5
nums[18] = 32767
nums[19] = 32767 + 1
nums[20] = -32768
nums[21] = 10
nums[22] = 100
nums[23] = 1 / 3
nums[24] = -0.0001
DECLARE shapes[9]
shapes[1] = "STR(x)"
shapes[2] = "STR(x, 1)"
shapes[3] = "STR(x, 4)"
shapes[4] = "STR(x, 5)"
shapes[5] = "STR(x, 8, 2)"
shapes[6] = "STR(x, 6, 3)"
shapes[7] = "STR(x, 20, 10)"
shapes[8] = "STR(x, 10, 0)"
shapes[9] = "STR(x, 12, -1)"
FOR i = 1 TO 24
  x = nums[i]
  ln = STR(i, 2) + ":"
  ln = ln + "[" + STR(x) + "]"
  ln = ln + "[" + STR(x, 1) + "]"
  ln = ln + "[" + STR(x, 4) + "]"
  ln = ln + "[" + STR(x, 5) + "]"
  ln = ln + "[" + STR(x, 8, 2) + "]"
  ? ln
  ln = "   [" + STR(x, 6, 3) + "][" + STR(x, 20, 10) + "][" + STR(x, 10, 0) + "]"
  ? ln + "[" + STR(x, 12, -1) + "]"
NEXT
* Widths at and beyond the limits, and an Integer sum that leaves 16 bits.
? "[" + STR(5, 0) + "]", "[" + STR(5, -3) + "]", LEN(STR(5, 253)), LEN(STR(5, 254))
? "[" + STR(1, 3, 5) + "]", "[" + STR(-1, 3, 1) + "]", "[" + STR(-1, 4, 1) + "]"
k = 32000
k = k + 1000
? "[" + STR(k, 6) + "]", "[" + STR(k * 2, 6) + "]", "[" + STR(-k, 6) + "]"
? "[" + STR(3, 5, 300) + "]", LEN(STR(12, 250, 240)), RIGHT(STR(12, 250, 240), 5)
wn = 4.7
dn = 1.9
? "[" + STR(7, wn) + "]", "[" + STR(7, wn, dn) + "]", "[" + STR(-7, 6, dn) + "]", "[" + STR(k, wn + 2) + "]"
? "[" + STR(70000, 6) + "]", "[" + STR(-70000, 6) + "]", "[" + STR(123456, 6) + "]", "[" + STR(-12345, 6) + "]"
SET DECIMALS TO 4
? "[" + STR(2.5) + "]", "[" + STR(7, 8, 2) + "]", "[" + STR(1 / 3, 9, 3) + "]"
SET FIXED ON
? "[" + STR(2.5) + "]", "[" + STR(7, 8, 2) + "]", "[" + STR(1 / 3, 9, 3) + "]"
SET FIXED OFF
SET DECIMALS TO 2

* VAL of texts with and without fractions, signs, exponents and junk,
* shown to 17 decimals so that a last-bit difference shows.
DECLARE texts[26]
texts[1] = "12"
texts[2] = "  12  "
texts[3] = "0.125"
texts[4] = "-0.5"
texts[5] = "+7"
texts[6] = ".5"
texts[7] = "5."
texts[8] = "-"
texts[9] = ""
texts[10] = "abc"
texts[11] = "12abc"
texts[12] = "1e3"
texts[13] = "1.5E2"
texts[14] = "123456789012345"
texts[15] = "1234567890123456"
texts[16] = "0.1"
texts[17] = "3.00"
texts[18] = "-0"
texts[19] = CHR(9) + "42"
texts[20] = "1.2.3"
texts[21] = "- 5"
texts[22] = "0.000000000000001"
texts[23] = "0.3333333333333333"
texts[24] = "99999999999999.9"
texts[25] = "."
texts[26] = "2.675"
FOR i = 1 TO 26
  v = VAL(texts[i])
  ? STR(i, 2) + ":[" + texts[i] + "]", v, STR(v, 30, 17), STR(v * 3, 30, 17), v < 0
NEXT

* Cutting and searching, and + near the 255-character limit.
s = REPLICATE("ab", 127)
? LEN(s), LEN(s + "c"), LEN(s + "cd"), LEN(s + s), RIGHT(s + "xyz", 3)
t = s + "c"
? LEN(t), LEN(t + "d"), RIGHT(t + "d", 2), LEN("" + ""), "[" + "" + "" + "]"
? LEN(SUBSTR(t, 1)), LEN(SUBSTR(t, 2)), SUBSTR(t, 255), "[" + SUBSTR(t, 256) + "]"
? "[" + SUBSTR(t, 254, 5) + "]", "[" + SUBSTR("abc", 2, 254) + "]", "[" + SUBSTR("abc", 2, 255) + "]"
? "[" + SUBSTR("", 1) + "]", "[" + SUBSTR("abc", 0) + "]", "[" + SUBSTR("abc", -3, 2) + "]"
big = 70000
? "[" + SUBSTR("abcdef", 2.7, 1.5) + "]", "[" + SUBSTR("abcdef", big, 2) + "]", "[" + SUBSTR("abcdef", 2, big) + "]"
? "[" + SUBSTR("abcdef", 32767) + "]", "[" + SUBSTR("abcdef", -32768, 3) + "]", "[" + SUBSTR("abcdef", 1, -1) + "]"
? "[" + UPPER("") + "]", "[" + UPPER("aZ09 é") + "]", LEN(UPPER(t)), RIGHT(UPPER(t), 2)
? "[" + ALLTRIM("") + "]", "[" + ALLTRIM("   ") + "]", "[" + ALLTRIM(" a b ") + "]"
? "[" + ALLTRIM(CHR(9) + "x ") + "]", LEN(ALLTRIM(" " + s + " ")), LEN(s + " ")
? LEN(""), LEN(" "), LEN(t), AT("", "abc"), AT("c", ""), AT("ba", s), AT("abc", s)
? AT("bc", "abcabc"), AT("cab", "abcabc"), "" $ "abc", "b" $ "", "ab" $ s, "ca" $ s
? "A" $ "a", "abc" $ "abc", "abcd" $ "abc", AT(t, t), AT(t + "x", t)

* UPPER and LOWER over every byte value, from each of eight starting
* places: how many bytes each changed, and a sum that weighs them by place.
all = ""
FOR i = 1 TO 255
  all = all + CHR(i)
NEXT
FOR shift = 0 TO 7
  x = SUBSTR(all, shift + 1)
  u = UPPER(x)
  w = LOWER(x)
  cu = 0
  cw = 0
  su = 0
  sw = 0
  FOR i = 1 TO LEN(x)
    IF SUBSTR(u, i, 1) <> SUBSTR(x, i, 1)
      cu = cu + 1
      su = su + i * ASC(SUBSTR(u, i, 1))
    ENDIF
    IF SUBSTR(w, i, 1) <> SUBSTR(x, i, 1)
      cw = cw + 1
      sw = sw + i * ASC(SUBSTR(w, i, 1))
    ENDIF
  NEXT
  ? shift, LEN(x), LEN(u), LEN(w), cu, su, cw, sw
NEXT
? UPPER("abcdefghijklmnopqrstuvwxyz{|}~@[`"), LOWER("ABCDEFGHIJKLMNOPQRSTUVWXYZ{|}~@[`")

* A variable read, changed and read again in the same statement, and
* stores back into the variable that is being read.
s = "abc"
s = s + s + s
? s
s = SUBSTR(s, 2) + UPPER(s) + SUBSTR(s, 1, 1)
? s
s = s + "-" + s
? s, LEN(s)
t = s
s = ""
? t, "[" + s + "]"
s = REPLICATE("x", 200)
s = s + s
? LEN(s), RIGHT(s, 3)
s = "abc"
s = add(s) + s
? s
u = "12"
u = u + STR(VAL(u) + 1, 3) + u
? u
w = "  mixed Case  "
w = UPPER(ALLTRIM(w)) + "|" + w + "|" + LTRIM(w)
? "[" + w + "]"

FUNCTION add
PARAMETERS x
s = s + "def"
x = x + "!"
RETURN s + x
