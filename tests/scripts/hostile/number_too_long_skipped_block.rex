x = 1
if x = 2 then do
  y = 3
  z = 1234567890123456
end
say x
