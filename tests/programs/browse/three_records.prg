* Three records on rows 2, 4 and 6 under headings from the title text;
* rows 8 and 10 stay blank, and PgDn past the last record beeps.
USE people
GO TOP
BROWSE TITLE "Customers;Name;Town"
? "after BROWSE:", RECNO(), WINDOW()
