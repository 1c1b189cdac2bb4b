-- Twin of workloads/deep_calls.rex: calls four deep, each giving a value.
local function fourth(x) return x * x end
local function third(x) return fourth(x - 1) + 1 end
local function second(x) return third(x * 2) + 1 end
local function first(x) return second(x + 1) + 1 end

local total = 0
for i = 1, 25000 do
  total = total + first(i % 10)
end
print(total)
