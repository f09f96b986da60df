-- Benchmark 6: the same 30 x 40 array work as arrays2d.prg.
local function main()
  local m = {}
  for i = 1, 30 do m[i] = {} end
  local t = 0
  for r = 1, 2500 do
    for i = 1, 30 do
      local row = m[i]
      for j = 1, 40 do row[j] = i * j + r end
    end
    local s = 0
    for i = 1, 30 do
      for j = 1, 40 do s = s + m[i][j] end
    end
    t = t + s
  end
  print(t)
end
main()
