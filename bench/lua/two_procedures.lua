-- Twin of workloads/two_procedures.rex: two functions called in turn, the
-- second calling the first; numbers are doubles, as the interpreter's are.
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local function f(x) return x * 2.0 + 1.0 end
local function g(x) return f(x + 1.0) - x end

local s = 0.0
for i = 1.0, 100000.0 do
  s = s + f(fmod(i, 10.0)) + g(fmod(i, 10.0))
end
print(written(s))
