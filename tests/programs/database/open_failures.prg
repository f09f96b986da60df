* A table that cannot be opened names what failed: a directory with the
* table's name, and a memo file that is a directory or too short for its
* header (the table file itself is sound in both).
USE dirt
? "after the directory"
USE notedir
? "after the memo directory"
USE short
? "after the short memo"
