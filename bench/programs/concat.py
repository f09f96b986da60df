# Benchmark 7: the same 250-character lines as concat.prg.
def main():
    total = 0
    ln = ""
    for r in range(20000):
        ln = ""
        for k in range(1, 51):
            ln = ln + "%4d" % k + ";"
        total = total + len(ln)
    print(total, ln.find(" 50;") + 1)


main()
