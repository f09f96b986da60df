# Benchmark 3: the same recursion as calls.prg.
def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def main():
    t = 0
    for r in range(1, 151):
        t = t + fib(20)
    print(t)


main()
