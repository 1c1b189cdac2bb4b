do i = 1 to 3
  p()
end
p:
say 'in p'
leave
