-- Benchmark 3: the same recursion as calls.prg.
local function fib(n)
  if n < 2 then return n end
  return fib(n - 1) + fib(n - 2)
end

local function main()
  local t = 0
  for r = 1, 150 do t = t + fib(20) end
  print(t)
end
main()
