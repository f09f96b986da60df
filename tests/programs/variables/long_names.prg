* Names longer than ten characters are cut to their first ten.
abcdefghijklmno = 1
? abcdefghij
abcdefghijXYZ = 2
? abcdefghijklmno, abcdefghij
verylongname_number_one = "first"
verylongname_number_two = "second"
? verylongname_number_one
* Names that reach the runtime as text follow the same rule.
cName = "verylongname_number_three"
? &cName
