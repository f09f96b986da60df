* A ? list is evaluated whole before anything of it is written: a value
* that fails leaves nothing of its statement on the screen, and the values
* keep their own display widths.
n = 7.25
? "before"
? "lost", 1 / 0, "also lost"
? "after"
? n, 2 / 3, n
