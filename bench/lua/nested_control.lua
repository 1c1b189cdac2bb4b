-- Twin of workloads/nested_control.rex: nested loops with break and a
-- skip to the next pass.
local hits, misses = 0, 0
for i = 1, 600 do
  for j = 1, 600 do
    if j > i then break end
    if (i + j) % 3 ~= 0 then
      if j % 5 == 0 then
        hits = hits + 5
      elseif j % 7 == 0 then
        hits = hits + 7
      else
        misses = misses + 1
      end
    end
  end
end
print(hits .. " " .. misses)
