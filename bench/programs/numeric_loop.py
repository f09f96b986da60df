# Benchmark 1: the same loop as numeric_loop.prg.
def main():
    j, x = 0, 0.0
    for i in range(1, 6000001):
        j = j + 7
        if j > 1000:
            j = j - 1000
        x = x + i * 0.5
    print(j, "%.2f" % x)


main()
