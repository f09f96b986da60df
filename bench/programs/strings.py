# Benchmark 2: the same string work as strings.prg.
def main():
    s, c, k = "", 0, 0
    letters = "abcdefghijklmnopqrstuvwxyz"
    for i in range(1, 1500001):
        k = k + 1
        if k > 26:
            k = 1
        s = s + letters[k - 1:k + 2]
        s = s.upper()
        if len(s) > 60:
            s = s[30:]
        if "XYZ" in s:
            c = c + 1
    print(c, len(s), s)


main()
