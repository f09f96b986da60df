* Calls that cannot be made raise an error that says why, and make no
* call: a library that is not found, a procedure the library does not
* export, a procedure given by number (shared libraries export names
* only), and an argument of a type that cannot be passed (a Memo). A file
* that is found but is no library says why it did not load.
? DLLINTEGER("nosuchlib", "f")
? DLLINTEGER("dll_errors", "f")
? DLLINTEGER("qxprobe", "no_such_procedure")
? DLLINTEGER("qxprobe", 3)
USE notes
? DLLINTEGER("qxprobe", "probe_flag", text)
? "after"
