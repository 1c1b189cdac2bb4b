do 3
  say 'pass'
  leave k
end
say 'no'
