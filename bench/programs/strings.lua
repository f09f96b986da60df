-- Benchmark 2: the same string work as strings.prg.
local function main()
  local s, c, k = "", 0, 0
  local letters = "abcdefghijklmnopqrstuvwxyz"
  for i = 1, 1500000 do
    k = k + 1
    if k > 26 then k = 1 end
    s = s .. letters:sub(k, k + 2)
    s = s:upper()
    if #s > 60 then s = s:sub(31) end
    if s:find("XYZ", 1, true) then c = c + 1 end
  end
  print(c, #s, s)
end
main()
