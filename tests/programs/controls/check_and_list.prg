* A check box shows its Logical and each click toggles it at once; a list
* box selects the item equal to the variable and a click on a row
* assigns that item (its items are sorted; the first piece is the
* title). A VALID condition runs after each assignment. A list with one
* piece only is not created.
CLEAR
agreed = .F.
fruit = "Pear"
lone = "x"
clicks = 0
@ 2, 5 GET agreed CHECKBOX "Agree" VALID count()
@ 5, 5 GET fruit LISTBOX "Fruit;Pear;Apple;Plum"
@ 5, 40 GET lone LISTBOX "Only"
x = INKEY(0)
k = CHKEVENT()
? "one click:", agreed, clicks
k = CHKEVENT()
? "two clicks:", agreed, clicks
k = CHKEVENT()
? "chosen:", fruit
* A click below the items chooses nothing.
k = CHKEVENT()
? "below:", fruit
x = INKEY(0)
CLEAR GETS
? "cleared:", agreed, fruit, lone

FUNCTION count
clicks = clicks + 1
RETURN .T.
