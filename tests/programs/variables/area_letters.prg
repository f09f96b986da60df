* In run-time text, a letter before "->" names one of the twelve work
* areas (L is the memory variables' area); later letters are error 53.
amount = 5
text = "L->amount"
? &text
text = "MEMVAR->amount"
? &text
text = "Q->amount"
? &text
text = "B->amount"
? &text
? "end"
