* The statement's options over one form, each to its own file: pages of
* two records with the page number and a form feed between them, HEADING,
* NOEJECT, PLAIN, SUMMARY, a scope, an empty scope, Esc typed ahead and a
* name in a variable. PAGENO() is the last page afterwards.
USE stock
REPORT FORM pages TO FILE paged.txt
? "pages", PAGENO(0)
GO TOP
REPORT FORM pages HEADING "Q1" NOEJECT NEXT 2 TO FILE heading.txt
REPORT FORM pages PLAIN TO FILE plain.txt
REPORT FORM pages SUMMARY FOR QTY > 20 TO FILE summary.txt
* Nothing in scope: the file is emptied and nothing printed.
REPORT FORM pages FOR QTY > 100 TO FILE empty.txt
REPORT FORM pages FOR QTY > 100
* Esc typed ahead ends the first page after its first record.
KEYBOARD CHR(27)
REPORT FORM pages TO FILE escape.txt
form = "pages"
REPORT FORM &form RECORD 3
? "end", DATE()
