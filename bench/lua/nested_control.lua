-- Twin of workloads/nested_control.rex: nested loops with break and a
-- skip to the next pass, in doubles (math.fmod for //).
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local hits, misses = 0.0, 0.0
for i = 1.0, 600.0 do
  for j = 1.0, 600.0 do
    if j > i then break end
    if fmod(i + j, 3.0) ~= 0.0 then
      if fmod(j, 5.0) == 0.0 then
        hits = hits + 5.0
      elseif fmod(j, 7.0) == 0.0 then
        hits = hits + 7.0
      else
        misses = misses + 1.0
      end
    end
  end
end
print(written(hits) .. " " .. written(misses))
