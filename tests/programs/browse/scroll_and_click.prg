* The scroll bars and the mouse: a page down shows the records after the
* last one shown, a page up five records back; a page right brings the
* next column in, a line left scrolls one character back; a click on the
* second record row makes that record current.
USE wide
BROWSE NOEDIT
? "after BROWSE:", RECNO(), name
