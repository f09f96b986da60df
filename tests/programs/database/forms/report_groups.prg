* A report with a group, a subgroup, a total and a memo column, to a file.
* York follows York across the change from East to West: the West group
* starts its own York subtotal. The last group's totals come before the
* grand total.
USE sales
REPORT FORM sales TO FILE report.txt
? "done"
* Each region on its own page, double spaced, after an eject.
REPORT FORM salespg TO FILE ejects.txt
