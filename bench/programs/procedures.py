# Benchmark 5: the same procedure calls as procedures.prg; the procedure
# adds to a variable of its caller, so t is a global here.
t = 0


def work(n):
    global t
    a = n * 2
    b = a + 1
    c = b - n
    t = t + c


def main():
    for i in range(1, 2000001):
        work(i)
    print("%.2f" % t)


main()
