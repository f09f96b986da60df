* MESSAGE, WARNING, CONFIRM, SHOWERROR and DBFMENU, one case a line: the
* boxes and the chooser are answered from the answer list in turn (a box
* with OK alone takes no answer), and each line shows the result.
? "MESSAGE", MESSAGE("Title", "Saved")
? "WARNING ok", WARNING("Careful", "Really go on?", 3)
? "WARNING cancel", WARNING("Careful", "Really go on?", 1)
? "CONFIRM ok", CONFIRM("Delete it?")
? "CONFIRM cancel", CONFIRM("Delete it?")
? "SHOWERROR abort", SHOWERROR("Disk", "Not ready")
? "SHOWERROR retry", SHOWERROR("Disk", "Not ready")
? "SHOWERROR ignore", SHOWERROR("Disk", "Not ready")
? "DBFMENU()", "|" + DBFMENU() + "|"
? "DBFMENU cancelled", "|" + DBFMENU("*.TXT", "Pick a text") + "|"
? "DBFMENU pattern, then a name", "|" + DBFMENU("*.TXT", "Pick a text", 1) + "|"
