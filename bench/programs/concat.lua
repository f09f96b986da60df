-- Benchmark 7: the same 250-character lines as concat.prg.
local function main()
  local total, ln = 0, ""
  for r = 1, 20000 do
    ln = ""
    for k = 1, 50 do
      ln = ln .. string.format("%4d", k) .. ";"
    end
    total = total + #ln
  end
  print(total, (string.find(ln, " 50;", 1, true)))
end
main()
