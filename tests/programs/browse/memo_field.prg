* Ctrl+PgDn on a memo column opens the memo editor on the record's text;
* what the user typed is stored in the record (Bob's stays as it was).
USE notes
BROWSE
USE
USE notes
? "Ann:", TEXT
SKIP
? "Bob:", TEXT
