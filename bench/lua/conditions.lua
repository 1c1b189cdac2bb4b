-- Twin of workloads/conditions.rex: a ten-way choice of conditions on
-- variables and expressions inside a loop.
local a, b, c = 0, 0, 0
for i = 1, 100000 do
  local k = i % 11
  if k == 0 then a = a + 1
  elseif k == 1 and i > 50000 then b = b + 1
  elseif k * 2 == 4 then c = c + 2
  elseif k + a == 3 then a = a + 3
  elseif k == 4 or k == 15 then b = b + 4
  elseif i % 13 == k then c = c + 5
  elseif k > 8 and i % 2 == 0 then a = a + 6
  elseif k < 7 and b > c then b = b + 7
  elseif k == 7 then c = c + 8
  elseif k >= 8 then a = a + 9
  else b = b + 10
  end
end
print(a .. " " .. b .. " " .. c)
