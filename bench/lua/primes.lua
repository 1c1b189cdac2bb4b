-- Twin of workloads/primes.rex: trial division with while loops.
local count, last = 0, 0
local n = 2
while n < 40000 do
  local isprime = true
  local d = 2
  while d * d <= n do
    if n % d == 0 then
      isprime = false
      break
    end
    d = d + 1
  end
  if isprime then
    count = count + 1
    last = n
  end
  n = n + 1
end
print(count .. " " .. last)
