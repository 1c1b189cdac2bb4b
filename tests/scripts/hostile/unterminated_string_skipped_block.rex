x = 1
if x = 2 then do
  say "open
end
say x
