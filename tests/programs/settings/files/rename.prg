* RENAME, one case a line with the error it raised (0 for none). A name
* that exists, also in another case, is never overwritten.
ON ERROR DO noted
failed = 0
RENAME old.txt TO new.txt
? "old.txt to new.txt:", failed
failed = 0
RENAME new.txt TO keep.txt
? "new.txt onto keep.txt:", failed
failed = 0
RENAME new.txt TO LOWER.TXT
? "new.txt onto lower.txt by another case:", failed
failed = 0
RENAME nosuch.txt TO other.txt
? "a missing file:", failed
failed = 0
target = "moved.txt"
RENAME "new.txt" TO (target)
? "by a string and an expression:", failed
DIR *.*

PROCEDURE noted
failed = ERRCODE()
