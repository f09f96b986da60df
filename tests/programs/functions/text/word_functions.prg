* Sound codes, names in mixed case and amounts in words, one case a line.
* SOUNDEX codes S by itself (8) and X with Z (7); a letter repeating the
* one before it is skipped, and a vowel between two equal codes lets the
* second be written again.
? "SOUNDEX('Jackson')", SOUNDEX('Jackson')
? "SOUNDEX('Lee')", SOUNDEX('Lee')
? "SOUNDEX('Robert')", SOUNDEX('Robert')
? "SOUNDEX('lloyd')", SOUNDEX('lloyd')
? "SOUNDEX('Tymczak')", SOUNDEX('Tymczak')
? "SOUNDEX('Bob-Bib')", SOUNDEX('Bob-Bib')
? "SOUNDEX('Mann, Tom')", SOUNDEX('Mann, Tom')
? "SOUNDEX('A.B.C.')", SOUNDEX('A.B.C.')
? "SOUNDEX('')", "[" + SOUNDEX('') + "]"
? "TONAME('mcDONALD-smith')", TONAME('mcDONALD-smith')
? "TONAME('JOHN SMITH-JONES')", TONAME('JOHN SMITH-JONES')
? "TONAME('o''neil 3rd')", TONAME("o'neil 3rd")
? "TOMONEY(1000)", TOMONEY(1000)
? "TOMONEY(0.25)", TOMONEY(0.25)
* Split as the amount prints to the cent: never 100/100.
? "TOMONEY(1.999)", TOMONEY(1.999)
? "TOMONEY(1234.5)", TOMONEY(1234.5)
? "TOMONEY(7)", TOMONEY(7)
? "TOMONEY(12.05)", TOMONEY(12.05)
? "TOMONEY(0.125)", TOMONEY(0.125)
? "TOMONEY(19)", TOMONEY(19)
? "TOMONEY(2000017)", TOMONEY(2000017)
? "TOMONEY(1000000000000)", TOMONEY(1000000000000)
? "TOMONEY(999999999999999)", TOMONEY(999999999999999)
? "TOMONEY(1000000000000000)", "[" + TOMONEY(1000000000000000) + "]"
? "TOMONEY(-5)", TOMONEY(-5)
? "TOMONEY(12.5, 'PLUS ', ' CENTS')", TOMONEY(12.5, 'PLUS ', ' CENTS')
