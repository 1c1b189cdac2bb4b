do i = 1 to 2 until 1 / 0
  say i
end
