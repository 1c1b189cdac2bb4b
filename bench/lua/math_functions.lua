-- Twin of workloads/math_functions.rex. The interpreter's math built-ins
-- give their results rounded to six decimal places, and it writes numbers
-- with nine significant digits: both are done here as it does them.
local sqrt, sin, cos, log, abs, floor, max = math.sqrt, math.sin, math.cos, math.log, math.abs, math.floor, math.max

local function round6(x)
  local scaled = abs(x) * 1e6
  local whole = floor(scaled)
  if scaled - whole >= 0.5 then whole = whole + 1 end
  local rounded = whole / 1e6
  return x < 0 and -rounded or rounded
end

local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local s = 0
for i = 1, 100000 do
  s = s + round6(sqrt(i)) + round6(sin(i)) + round6(log(i)) + abs(round6(cos(i))) + max(i % 3, 1) + (i // 3)
end
print(written(s))
