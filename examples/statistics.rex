/* Reads numbers from standard input, one to a line, until a line holding
   0, and reports their count, sum, mean, smallest and largest.
   Try: printf '4\n8\n15\n16\n23\n42\n0\n' | quern examples/statistics.rex */
count = 0
total = 0
do forever
  pull x
  if x = 0 then leave
  count = count + 1
  total = total + x
  if count = 1 then do
    smallest = x
    largest = x
  end
  else do
    smallest = MIN(smallest, x)
    largest = MAX(largest, x)
  end
end
if count = 0 then do
  say 'No numbers were read.'
  exit 1
end
say 'Count:   ' count
say 'Sum:     ' total
say 'Mean:    ' total / count
say 'Smallest:' smallest
say 'Largest: ' largest
