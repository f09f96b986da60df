-- Benchmark 8: the same line parsing as parsing.prg.
local lines = {
  "  apple , 12 , 0.50", "pear,3,1.25 ", " plum  ,  40,0.25", "fig , 7 , 2.75",
  "  Kiwi,100 ,  0.125", "lime , 9, 1.50", " date,  21 , 3.00", "Lemon  , 5 ,0.75  ",
}

local function trim(s) return (string.gsub(s, "^%s*(.-)%s*$", "%1")) end

local function main()
  local total, cnt = 0, 0
  for i = 1, 400000 do
    local ln = lines[i % 8 + 1]
    local p = string.find(ln, ",", 1, true)
    local nm = string.upper(trim(string.sub(ln, 1, p - 1)))
    local rest = string.sub(ln, p + 1)
    local q = string.find(rest, ",", 1, true)
    local qty = tonumber(string.sub(rest, 1, q - 1))
    local price = tonumber(string.sub(rest, q + 1))
    total = total + qty * price
    if nm == "PEAR" then cnt = cnt + 1 end
  end
  print(cnt, string.format("%.2f", total))
end
main()
