* MEMOEDIT in batch runs: the key script edits the text, Ctrl+W closes
* keeping it, Esc closes dropping the changes. One line per case: the
* length that came back and what it holds.
long = REPLICATE("abcdefghij", 25)
r = MEMOEDIT(long)
? "unchanged 250:", LEN(r), r = long
r = MEMOEDIT("one" + CHR(13) + "two")
? "unchanged lone CR:", LEN(r), AT(CHR(13) + CHR(10), r)
r = MEMOEDIT("one" + CHR(13) + "two")
? "changed lone CR:", LEN(r), AT(CHR(13) + CHR(10), r), r = "xone" + CHR(13) + CHR(10) + "two"
r = MEMOEDIT("")
? "typed into empty:", LEN(r), r
r = MEMOEDIT("keep")
? "dropped with Esc:", r
r = MEMOEDIT(long)
? "changed 250, cut:", LEN(r), LEFT(r, 3)
r = MEMOEDIT(REPLICATE("a", 198) + CHR(13) + "b")
? "cut before CR LF:", LEN(r), RIGHT(r, 1)
r = MEMOEDIT("ab", 2, 5, 10, 40, .T.)
? "placed:", r
