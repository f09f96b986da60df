* A GET on a memo field: Ctrl+PgDn on it opens the memo editor on the
* record's text, and what was typed there is stored in the record when
* the READ ends; Ann's other field and Bob's text stay as they were.
USE notes
@ 1, 1 GET name
@ 2, 1 GET text
READ
USE
USE notes
? "Ann:", name, TEXT
SKIP
? "Bob:", name, TEXT
