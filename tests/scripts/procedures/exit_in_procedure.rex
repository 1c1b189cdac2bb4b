say 'a'
p()
say 'no'
p:
do i = 1 to 3
  if i = 2 then exit 7
end
