* Library procedure calls, one case a line: each argument type reaches the
* procedure as its C type (Integer and Logical as int, Date as long,
* Numeric as double, Character as char*), and each result comes back:
* DLLINTEGER an int (as a Numeric when it does not fit 16 bits), DLLLONG a
* long, DLLDOUBLE the double a pointer points at (0 for a null pointer),
* DLLSTRING the text a pointer points at ("Null" for a null pointer, at
* most 255 characters). The library libqxprobe.so lies beside the program;
* libc.so.6 is found on the system's search path.
? "abs(-5)", DLLINTEGER("libc.so.6", "abs", -5)
? "strlen", DLLLONG("libc.so.6", "strlen", "four")
? "add", DLLINTEGER("qxprobe", "probe_add", 2, 40)
? "add, upper-case .DLL name", DLLINTEGER("QXPROBE.DLL", "probe_add", -7, 3)
? "add, full file name", DLLINTEGER("libqxprobe.so", "probe_add", 1, 1)
? "flag .T.", DLLINTEGER("qxprobe", "probe_flag", .T.)
? "flag .F.", DLLINTEGER("qxprobe", "probe_flag", .F.)
? "eight arguments", DLLINTEGER("qxprobe", "probe_sum8", 1, 2, 3, 4, 5, 6, 7, 8)
? "int past 16 bits", STR(DLLINTEGER("qxprobe", "probe_wide"), 10)
* A Date passes its day number: 726667 for July 4, 1990.
d = CTOD("07/04/90")
? "next day", STR(DLLLONG("qxprobe", "probe_next_day", d), 10)
? "long past 32 bits", STR(DLLLONG("qxprobe", "probe_big"), 12)
* A number with decimals is a Numeric and passes as a double.
? "half of 5.5", STR(DLLDOUBLE("qxprobe", "probe_half", 5.5), 6, 2)
? "half of 2.5 * 2", STR(DLLDOUBLE("qxprobe", "probe_half", 2.5 * 2), 6, 2)
? "mix", STR(DLLDOUBLE("qxprobe", "probe_mix", 1, 0.5, "abc", d), 12, 2)
? "null double is 0", DLLDOUBLE("qxprobe", "probe_no_double") = 0
? "greet", DLLSTRING("qxprobe", "probe_greet", "world")
? "null text", DLLSTRING("qxprobe", "probe_no_text")
t = DLLSTRING("qxprobe", "probe_long_text")
? "long text", LEN(t), RIGHT(t, 5)
* The procedure writes 255 characters into its copy of the text; the
* program's variable keeps its own.
s = "abc"
? "fill", DLLINTEGER("qxprobe", "probe_fill", s), s
* A procedure that writes into its first argument and returns it: the
* copy has room for the result, and the result is read before the copy
* goes.
? "strcat", DLLSTRING("libc.so.6", "strcat", "abc", "def")
* Text compiled at run time passes its arguments in the same order.
m = 'DLLINTEGER("qxprobe", "probe_add", 30, 12)'
? "macro", &m
