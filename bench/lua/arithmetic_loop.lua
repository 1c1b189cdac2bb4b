-- Twin of workloads/arithmetic_loop.rex: a million passes of one assignment.
local s = 0
for i = 1, 1000000 do
  s = s + (i * 2) % 7
end
print(s)
