/* PULL on each pass: a value missing on the third line. */
do k = 1 to 4
  pull a, b
  say k a + b
end
