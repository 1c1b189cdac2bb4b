-- Twin of workloads/write_lines.rex: 100000 lines of numbers in doubles,
-- written with nine significant digits as the interpreter writes them.
local write, format = io.write, string.format
for i = 1.0, 100000.0 do
  write(format("%.9g", i), " ", format("%.9g", i * 3.0), " ", format("%.9g", i / 7.0), " end\n")
end
