-- Twin of workloads/skipped_code.rex: a chain of IF blocks and a many-way
-- choice inside a loop; at each pass one branch of each runs. In doubles
-- (math.fmod for //).
local fmod = math.fmod
local function written(x)
  return (string.format("%.9g", x):gsub("e([+-])0*(%d)", "E%1%2"))
end

local hits, misses = 0.0, 0.0
for i = 1.0, 20000.0 do
  local k = fmod(i, 12.0)
  if k == 0 then
    hits = hits + 1
    misses = misses + 1
    hits = hits - 1
  end
  if k == 1 then
    hits = hits + 2
    misses = misses + 1
    hits = hits - 1
  end
  if k == 2 then
    hits = hits + 3
    misses = misses + 1
    hits = hits - 1
  end
  if k == 3 then
    hits = hits + 4
    misses = misses + 1
    hits = hits - 1
  end
  if k == 4 then
    hits = hits + 5
    misses = misses + 1
    hits = hits - 1
  end
  if k == 5 then
    hits = hits + 6
    misses = misses + 1
    hits = hits - 1
  end
  if k == 6 then
    hits = hits + 7
    misses = misses + 1
    hits = hits - 1
  end
  if k == 7 then
    hits = hits + 8
    misses = misses + 1
    hits = hits - 1
  end
  if k == 8 then
    hits = hits + 9
    misses = misses + 1
    hits = hits - 1
  end
  if k == 9 then
    hits = hits + 10
    misses = misses + 1
    hits = hits - 1
  end
  if k == 10 then
    hits = hits + 11
    misses = misses + 1
    hits = hits - 1
  end
  if k == 11 then
    hits = hits + 12
    misses = misses + 1
    hits = hits - 1
  end
  if k == 0 then hits = hits + 0
  elseif k == 1 then hits = hits + 1
  elseif k == 2 then hits = hits + 2
  elseif k == 3 then hits = hits + 3
  elseif k == 4 then hits = hits + 4
  elseif k == 5 then hits = hits + 5
  elseif k == 6 then hits = hits + 6
  elseif k == 7 then hits = hits + 7
  elseif k == 8 then hits = hits + 8
  elseif k == 9 then hits = hits + 9
  elseif k == 10 then hits = hits + 10
  elseif k == 11 then hits = hits + 11
  end
end
print(written(hits) .. " " .. written(misses))
