# Benchmark 6: the same 30 x 40 array work as arrays2d.prg.
def main():
    m = [[None] * 40 for _ in range(30)]
    t = 0
    for r in range(1, 2501):
        for i in range(1, 31):
            row = m[i - 1]
            for j in range(1, 41):
                row[j - 1] = i * j + r
        s = 0
        for i in range(1, 31):
            for j in range(1, 41):
                s = s + m[i - 1][j - 1]
        t = t + s
    print(t)


main()
