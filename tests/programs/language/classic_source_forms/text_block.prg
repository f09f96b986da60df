* TEXT ... ENDTEXT prints the lines between as they stand, each as with
* "?": quotes of every kind, comment and continuation marks, macro signs,
* tabs, an empty line and a line that mixes every delimiter many times.
* A variable may still be called text.
text = 5
? text
? "before"
TEXT
Dear customer,

   quotes " and ' and [brackets] all at once; not a continuation ;
* not a comment && nor this | nor &macro
	tab first
NOTE not a note
say "hi" it's [x] say "hi" it's [x] say "hi" it's [x] say "hi" it's [x]
ENDTEXT
? "between"
text   && lower case and a comment after the words
  indented, ending in blanks   
ENDT
?? "after"
