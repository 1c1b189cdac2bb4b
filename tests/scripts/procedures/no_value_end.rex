x = f(1) + 1
say 'no'
f:
end
return 1
