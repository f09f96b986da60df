* A key reader that has no key to give answers the main window's Close as
* the window would, with the question "Exit this Program?"; a key after the
* Close is read first. (close_request_while_reading_keys: with event-mask
* bit 0x01.)
? "the key after a Close:", INKEY()
? "nothing left, both Closes are asked about:", INKEY()
