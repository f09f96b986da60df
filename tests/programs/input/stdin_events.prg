* Standard input carries event tokens too, and WAIT reads on until an
* event comes.
SET EVENTMASK TO 127
WAIT "" TO k
?? EVENT(), MROW(), MCOL(), "[" + k + "]"
WAIT "" TO k
?? EVENT(), HMENU(), VMENU(), "[" + k + "]"
WAIT "" TO k
?? EVENT(), LASTKEY(), "[" + k + "]"
