-- Twin of workloads/procedure_calls.rex: a function of two arguments called
-- inside an expression.
local function weigh(n, k) return n * k + 1 end

local total = 0
for i = 1, 100000 do
  total = total + weigh(i % 100, 3)
end
print(total)
