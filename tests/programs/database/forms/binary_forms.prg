* A report and a label form kept in the binary layouts of existing
* applications compile as they are and print.
USE sales
REPORT FORM legacy TO FILE report.txt
USE people
LABEL FORM legacy.lbl TO FILE labels.txt
