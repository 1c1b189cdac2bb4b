-- Twin of workloads/write_lines.rex: 100000 lines of numbers, written with
-- nine significant digits as the interpreter writes them.
local write, format = io.write, string.format
for i = 1, 100000 do
  write(i, " ", i * 3, " ", format("%.9g", i / 7), " end\n")
end
