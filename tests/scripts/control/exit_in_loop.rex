do i = 1 to 5
  say i
  if i = 3 then exit i * 2
end
