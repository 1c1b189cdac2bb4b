-- Twin of workloads/arithmetic_loop.rex: a million passes of one
-- assignment, in doubles as the interpreter computes (math.fmod for //).
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local s = 0.0
for i = 1.0, 1000000.0 do
  s = s + fmod(i * 2.0, 7.0)
end
print(written(s))
