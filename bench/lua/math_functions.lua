-- Twin of workloads/math_functions.rex, in doubles (math.fmod for //,
-- floor division for TRUNC of a positive quotient). The interpreter's math
-- built-ins give their results rounded to six decimal places, and it
-- writes numbers with nine significant digits: both are done here as it
-- does them.
local sqrt, sin, cos, log, abs, floor, max, fmod = math.sqrt, math.sin, math.cos, math.log, math.abs, math.floor,
  math.max, math.fmod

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

local s = 0.0
for i = 1.0, 100000.0 do
  s = s + round6(sqrt(i)) + round6(sin(i)) + round6(log(i)) + abs(round6(cos(i))) + max(fmod(i, 3.0), 1.0) + i // 3.0
end
print(written(s))
