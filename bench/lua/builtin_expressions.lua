-- Twin of workloads/builtin_expressions.rex: whole-number library calls in
-- every pass of a loop, the sum written with nine significant digits as
-- the interpreter writes it.
local max, min, abs = math.max, math.min, math.abs

local function sign(x) return x > 0 and 1 or (x < 0 and -1 or 0) end

local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local s = 0
for i = 1, 100000 do
  s = s + max(i % 7, 3) + abs(500 - i % 1000) + i // 3 + min(i % 5, 2) + sign(i - 50000)
end
print(written(s))
