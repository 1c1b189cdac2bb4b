-- Twin of workloads/builtin_expressions.rex: whole-number library calls in
-- every pass of a loop, in doubles (math.fmod for //, floor division for
-- TRUNC of a positive quotient), the sum written with nine significant
-- digits as the interpreter writes it.
local max, min, abs, fmod = math.max, math.min, math.abs, math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local function sign(x) return x > 0.0 and 1.0 or (x < 0.0 and -1.0 or 0.0) end

local s = 0.0
for i = 1.0, 100000.0 do
  s = s + max(fmod(i, 7.0), 3.0) + abs(500.0 - fmod(i, 1000.0)) + i // 3.0 + min(fmod(i, 5.0), 2.0)
        + sign(i - 50000.0)
end
print(written(s))
