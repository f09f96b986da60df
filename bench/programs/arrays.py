# Benchmark 4: the same array work as arrays.prg.
def main():
    a, t = [0] * 1000, 0
    for r in range(1, 3001):
        for i in range(1, 1001):
            a[i - 1] = i + r
        s = 0
        for i in range(1, 1001):
            s = s + a[i - 1]
        t = t + s
    print(t)


main()
