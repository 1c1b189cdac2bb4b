/* Nested loops with IF, SELECT, LEAVE and ITERATE. */
hits = 0
misses = 0
do i = 1 to 600
  do j = 1 to 600
    if j > i then leave
    if (i + j) // 3 = 0 then iterate
    select
      when j // 5 = 0 then hits = hits + 5
      when j // 7 = 0 then hits = hits + 7
      otherwise misses = misses + 1
    end
  end
end
say hits misses
exit
