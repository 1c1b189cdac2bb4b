-- Twin of workloads/procedure_calls.rex: a function of two arguments called
-- inside an expression, in doubles (math.fmod for //).
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local function weigh(n, k) return n * k + 1.0 end

local total = 0.0
for i = 1.0, 100000.0 do
  total = total + weigh(fmod(i, 100.0), 3.0)
end
print(written(total))
