* What the READs left in the memo file.
USE notes
? RECNO(), name, TRIM(text)
SKIP
? RECNO(), name, TRIM(text), ISIZE(photo, .F., 1), ISIZE(photo, .F., 0)
USE
