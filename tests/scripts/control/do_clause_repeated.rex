do i = 1 to 2 to 3
  say 'no'
end
