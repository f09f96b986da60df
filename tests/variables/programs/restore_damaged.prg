* Damaged memory files give error 70 (a missing one 79) and never more than
* the file holds; what was restored before the damage stays.
keep = "kept"
RESTORE FROM badsig ADDITIVE
RESTORE FROM shortval ADDITIVE
RESTORE FROM badtype ADDITIVE
RESTORE FROM noname ADDITIVE
RESTORE FROM hugepic ADDITIVE
RESTORE FROM badnum ADDITIVE
RESTORE FROM missing ADDITIVE
? keep
RESTORE FROM goodbad
? n
? keep
RESTORE FROM cut ADDITIVE
? n, m
? "end"
