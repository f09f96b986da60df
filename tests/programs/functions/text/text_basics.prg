* Cutting, searching and repeating texts, one case a line; texts are shown
* between brackets so that blanks and empty results can be seen.
? "SUBSTR('abcdef', 3)", "[" + SUBSTR('abcdef', 3) + "]"
? "SUBSTR('abcdef', 3, 2)", "[" + SUBSTR('abcdef', 3, 2) + "]"
? "SUBSTR('abcdef', 3, 0)", "[" + SUBSTR('abcdef', 3, 0) + "]"
? "SUBSTR('abcdef', 3, -1)", "[" + SUBSTR('abcdef', 3, -1) + "]"
? "SUBSTR('abcdef', 0, 2)", "[" + SUBSTR('abcdef', 0, 2) + "]"
? "SUBSTR('abcdef', 7)", "[" + SUBSTR('abcdef', 7) + "]"
? "LEFT('abc', 0)", "[" + LEFT('abc', 0) + "]"
? "LEFT('abc', 5)", "[" + LEFT('abc', 5) + "]"
? "SPACE(254)", "[" + SPACE(254) + "]"
? "SPACE(3)", "[" + SPACE(3) + "]"
? "RAT('bc', 'abcabc')", LTRIM(STR(RAT('bc', 'abcabc')))
? "RAT('x', 'abc')", LTRIM(STR(RAT('x', 'abc')))
? "RAT('aa', 'aaaa')", LTRIM(STR(RAT('aa', 'aaaa')))
? "AT('', 'abc')", LTRIM(STR(AT('', 'abc')))
? "REPLICATE('ab', 3)", "[" + REPLICATE('ab', 3) + "]"
? "REPLICATE('ab', 0)", "[" + REPLICATE('ab', 0) + "]"
? "REPLICATE('x', 0)", "[" + REPLICATE('x', 0) + "]"
? "LEN(REPLICATE('x', 253))", LTRIM(STR(LEN(REPLICATE('x', 253))))
? "LEN(REPLICATE('x', 254))", LTRIM(STR(LEN(REPLICATE('x', 254))))
? "LEN(REPLICATE('abc', 100))", LTRIM(STR(LEN(REPLICATE('abc', 100))))
* ASC reads the first byte as signed: the byte 233 is -23, and CHR takes
* the low byte, so CHR(-23) is the byte 233 again.
? "ASC(CHR(233))", LTRIM(STR(ASC(CHR(233))))
? "ASC(CHR(-23)) = ASC(CHR(233))", ASC(CHR(-23)) = ASC(CHR(233))
? "ASC('A')", LTRIM(STR(ASC('A')))
? "ASC('')", LTRIM(STR(ASC('')))
