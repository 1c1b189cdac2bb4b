do i = 1 to 3 by 1 by 2
  say 'no'
end
