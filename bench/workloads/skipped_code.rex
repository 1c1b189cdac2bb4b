/* Code that is mostly not run: a chain of IF blocks and a SELECT of many
   WHENs inside a loop; at each pass one branch of each runs. */
hits = 0
misses = 0
do i = 1 to 20000
  k = i // 12
  if k = 0 then do
    hits = hits + 1
    misses = misses + 1
    hits = hits - 1
  end
  if k = 1 then do
    hits = hits + 2
    misses = misses + 1
    hits = hits - 1
  end
  if k = 2 then do
    hits = hits + 3
    misses = misses + 1
    hits = hits - 1
  end
  if k = 3 then do
    hits = hits + 4
    misses = misses + 1
    hits = hits - 1
  end
  if k = 4 then do
    hits = hits + 5
    misses = misses + 1
    hits = hits - 1
  end
  if k = 5 then do
    hits = hits + 6
    misses = misses + 1
    hits = hits - 1
  end
  if k = 6 then do
    hits = hits + 7
    misses = misses + 1
    hits = hits - 1
  end
  if k = 7 then do
    hits = hits + 8
    misses = misses + 1
    hits = hits - 1
  end
  if k = 8 then do
    hits = hits + 9
    misses = misses + 1
    hits = hits - 1
  end
  if k = 9 then do
    hits = hits + 10
    misses = misses + 1
    hits = hits - 1
  end
  if k = 10 then do
    hits = hits + 11
    misses = misses + 1
    hits = hits - 1
  end
  if k = 11 then do
    hits = hits + 12
    misses = misses + 1
    hits = hits - 1
  end
  select
    when k = 0 then hits = hits + 0
    when k = 1 then hits = hits + 1
    when k = 2 then hits = hits + 2
    when k = 3 then hits = hits + 3
    when k = 4 then hits = hits + 4
    when k = 5 then hits = hits + 5
    when k = 6 then hits = hits + 6
    when k = 7 then hits = hits + 7
    when k = 8 then hits = hits + 8
    when k = 9 then hits = hits + 9
    when k = 10 then hits = hits + 10
    when k = 11 then hits = hits + 11
    otherwise nop
  end
end
say hits misses
exit
