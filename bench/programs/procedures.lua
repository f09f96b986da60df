-- Benchmark 5: the same procedure calls as procedures.prg; the procedure
-- adds to a variable of its caller, so T is a global here.
t = 0
local function work(n)
  local a, b, c
  a = n * 2
  b = a + 1
  c = b - n
  t = t + c
end

for i = 1, 2000000 do work(i) end
print(string.format("%.2f", t))
