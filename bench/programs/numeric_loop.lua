-- Benchmark 1: the same loop as numeric_loop.prg.
local function main()
  local j, x = 0, 0.0
  for i = 1, 6000000 do
    j = j + 7
    if j > 1000 then j = j - 1000 end
    x = x + i * 0.5
  end
  print(j, string.format("%.2f", x))
end
main()
