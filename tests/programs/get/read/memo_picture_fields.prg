* Ctrl+PgDn on a Memo GET opens the memo editor and on a Picture GET the
* picture window; READ then stays on the field, so the keys after it go on
* editing this READ. Without a display the picture window closes at once
* and takes no picture, also with a picture source set.
tail = "   "
USE notes
* Ann: the memo edited and kept; the empty picture shown.
@ 1, 0 GET name
@ 2, 0 GET text
@ 3, 0 GET photo
@ 4, 0 GET tail
READ
? "kept:", READKEY(), UPDATED(), tail
* Bob: the memo editor's Esc drops the typing; a loaded picture shown.
SKIP
LOAD PICTURE mono.pic TO photo
SET IMAGESOURCE TO "CLIPBOARD"
tail = "   "
@ 1, 0 GET text
@ 2, 0 GET photo
@ 3, 0 GET tail
READ
? "dropped:", READKEY(), UPDATED(), tail, ISIZE(photo, .F., 1), ISIZE(photo, .F., 0)
USE
