-- Twin of workloads/conditions.rex: a ten-way choice of conditions on
-- variables and expressions inside a loop, in doubles (math.fmod for //).
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local a, b, c = 0.0, 0.0, 0.0
for i = 1.0, 100000.0 do
  local k = fmod(i, 11.0)
  if k == 0.0 then a = a + 1.0
  elseif k == 1.0 and i > 50000.0 then b = b + 1.0
  elseif k * 2.0 == 4.0 then c = c + 2.0
  elseif k + a == 3.0 then a = a + 3.0
  elseif k == 4.0 or k == 15.0 then b = b + 4.0
  elseif fmod(i, 13.0) == k then c = c + 5.0
  elseif k > 8.0 and fmod(i, 2.0) == 0.0 then a = a + 6.0
  elseif k < 7.0 and b > c then b = b + 7.0
  elseif k == 7.0 then c = c + 8.0
  elseif k >= 8.0 then a = a + 9.0
  else b = b + 10.0
  end
end
print(written(a) .. " " .. written(b) .. " " .. written(c))
