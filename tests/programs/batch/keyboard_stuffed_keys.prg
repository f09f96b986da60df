* KEYBOARD types the characters of its text, ahead of the keys of the
* --keys script; CLEAR TYPEAHEAD drops the stuffed keys, while the script
* stands for keys typed later and stays. One key code a line.
KEYBOARD "ab"
? "stuffed, then the script's:", INKEY(), INKEY(), INKEY()
k = "xyz"
KEYBOARD SUBSTR(k, 2)
CLEAR TYPEAHEAD
? "after CLEAR TYPEAHEAD:", INKEY()
KEYBOARD "q"
CLEAR TYPE
? "CLEAR TYPE is the same:", INKEY()
? "none left:", INKEY()
