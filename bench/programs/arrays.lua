-- Benchmark 4: the same array work as arrays.prg.
local function main()
  local a, t = {}, 0
  for i = 1, 1000 do a[i] = 0 end
  for r = 1, 3000 do
    for i = 1, 1000 do a[i] = i + r end
    local s = 0
    for i = 1, 1000 do s = s + a[i] end
    t = t + s
  end
  print(t)
end
main()
