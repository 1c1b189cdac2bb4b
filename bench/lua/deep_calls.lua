-- Twin of workloads/deep_calls.rex: calls four deep, each giving a value,
-- in doubles (math.fmod for //).
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local function fourth(x) return x * x end
local function third(x) return fourth(x - 1.0) + 1.0 end
local function second(x) return third(x * 2.0) + 1.0 end
local function first(x) return second(x + 1.0) + 1.0 end

local total = 0.0
for i = 1.0, 25000.0 do
  total = total + first(fmod(i, 10.0))
end
print(written(total))
