do i = 1 to 2 x
  say 'no'
end
