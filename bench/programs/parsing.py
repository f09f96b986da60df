# Benchmark 8: the same line parsing as parsing.prg.
LINES = ["  apple , 12 , 0.50", "pear,3,1.25 ", " plum  ,  40,0.25", "fig , 7 , 2.75",
         "  Kiwi,100 ,  0.125", "lime , 9, 1.50", " date,  21 , 3.00", "Lemon  , 5 ,0.75  "]


def main():
    total = 0
    cnt = 0
    for i in range(1, 400001):
        ln = LINES[i % 8]
        p = ln.find(",")
        nm = ln[:p].strip().upper()
        rest = ln[p + 1:]
        q = rest.find(",")
        qty = float(rest[:q])
        price = float(rest[q + 1:])
        total = total + qty * price
        if nm == "PEAR":
            cnt = cnt + 1
    print(cnt, "%.2f" % total)


main()
