-- Twin of workloads/primes.rex: trial division with while loops, in
-- doubles (math.fmod for //).
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local count, last = 0.0, 0.0
local n = 2.0
while n < 40000.0 do
  local isprime = true
  local d = 2.0
  while d * d <= n do
    if fmod(n, d) == 0.0 then
      isprime = false
      break
    end
    d = d + 1.0
  end
  if isprime then
    count = count + 1.0
    last = n
  end
  n = n + 1.0
end
print(written(count) .. " " .. written(last))
