do 3 for 2
  say 'no'
end
