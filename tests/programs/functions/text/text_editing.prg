* Laying texts out in a width and editing them, one case a line; texts are
* shown between brackets so that blanks and empty results can be seen.
? "CENTER('ab', 7)", "[" + CENTER('ab', 7) + "]"
? "CENTER('abc', 2)", "[" + CENTER('abc', 2) + "]"
? "CENTER('ab', 0)", "[" + CENTER('ab', 0) + "]"
? "RTJUST('  ab  ', 6)", "[" + RTJUST('  ab  ', 6) + "]"
? "RTJUST('abcdef', 3)", "[" + RTJUST('abcdef', 3) + "]"
? "RTJUST('ab', 1)", "[" + RTJUST('ab', 1) + "]"
? "LPAD('12  ', '0', 6)", "[" + LPAD('12  ', '0', 6) + "]"
? "LPAD('7', '*-', 3)", "[" + LPAD('7', '*-', 3) + "]"
? "LPAD('7', '', 3)", "[" + LPAD('7', '', 3) + "]"
? "LPAD('7', '0', 1)", "[" + LPAD('7', '0', 1) + "]"
? "MIDSTR('XY', 'abcdef', 3)", "[" + MIDSTR('XY', 'abcdef', 3) + "]"
? "MIDSTR('XYZ', 'abcd', 3)", "[" + MIDSTR('XYZ', 'abcd', 3) + "]"
? "MIDSTR('XY', 'ab', 5)", "[" + MIDSTR('XY', 'ab', 5) + "]"
? "MIDSTR('XY', 'abcdef', 1)", "[" + MIDSTR('XY', 'abcdef', 1) + "]"
? "STUFF('abcdef', 3, 2, 'XYZ')", "[" + STUFF('abcdef', 3, 2, 'XYZ') + "]"
? "STUFF('abcdef', 3, 0, 'XY')", "[" + STUFF('abcdef', 3, 0, 'XY') + "]"
? "STUFF('abcdef', 2.9, 1.7, '')", "[" + STUFF('abcdef', 2.9, 1.7, '') + "]"
? "STUFF('abc', 3, 5, 'XY')", "[" + STUFF('abc', 3, 5, 'XY') + "]"
? "STUFF('abcdef', 0, 2, 'X')", "[" + STUFF('abcdef', 0, 2, 'X') + "]"
? "EXTRACT(',', 'a,b,c', 1)", "[" + EXTRACT(',', 'a,b,c', 1) + "]"
? "EXTRACT(',', 'a,b,c', 2)", "[" + EXTRACT(',', 'a,b,c', 2) + "]"
? "EXTRACT(',', 'a,b,c', 3)", "[" + EXTRACT(',', 'a,b,c', 3) + "]"
? "EXTRACT(';,', 'a;;c;', 2)", "[" + EXTRACT(';,', 'a;;c;', 2) + "]"
? "EXTRACT(';,', 'a;;c;', 3)", "[" + EXTRACT(';,', 'a;;c;', 3) + "]"
? "EXTRACT(',', 'a,b,c', 0)", "[" + EXTRACT(',', 'a,b,c', 0) + "]"
? "STRTRAN('a-b-c', '-', '+')", "[" + STRTRAN('a-b-c', '-', '+') + "]"
? "STRTRAN('a-b-c', '-', '', 2)", "[" + STRTRAN('a-b-c', '-', '', 2) + "]"
? "STRTRAN('a-b-c', '-', '+', 1, 1)", "[" + STRTRAN('a-b-c', '-', '+', 1, 1) + "]"
? "STRTRAN('a-b-c-d', '-', '+', 2, 0)", "[" + STRTRAN('a-b-c-d', '-', '+', 2, 0) + "]"
? "STRTRAN('a-b-c-d', '-', '+', 2, 2)", "[" + STRTRAN('a-b-c-d', '-', '+', 2, 2) + "]"
? "STRTRAN('a-b-c', '-')", "[" + STRTRAN('a-b-c', '-') + "]"
? "STRTRAN('a-b-c', '', '+')", "[" + STRTRAN('a-b-c', '', '+') + "]"
? "STRTRAN('a-b-c', '-', '+', 3)", "[" + STRTRAN('a-b-c', '-', '+', 3) + "]"
? "STRTRAN('aaaa', 'aa', 'b')", "[" + STRTRAN('aaaa', 'aa', 'b') + "]"
? "LEN(STRTRAN(REPLICATE('x', 200), 'x', 'yy'))", LTRIM(STR(LEN(STRTRAN(REPLICATE('x', 200), 'x', 'yy'))))
* ESC results hold control bytes: each case shows the length and the codes.
e = ESC('<27>E')
? "ESC('<27>E')", LTRIM(STR(LEN(e))), LTRIM(STR(ASC(e))), SUBSTR(e, 2)
? "ESC('<65><66')", "[" + ESC('<65><66') + "]"
? "ESC('a<x>b')", "[" + ESC('a<x>b') + "]"
? "ESC('a<256>b')", "[" + ESC('a<256>b') + "]"
? "ESC('no escapes')", "[" + ESC('no escapes') + "]"
* DESCEND complements each byte, which turns the order round.
? "DESCEND('b') < DESCEND('a')", DESCEND('b') < DESCEND('a')
? "ASC(DESCEND('a'))", LTRIM(STR(ASC(DESCEND('a'))))
? "DESCEND(DESCEND('abc'))", "[" + DESCEND(DESCEND('abc')) + "]"
