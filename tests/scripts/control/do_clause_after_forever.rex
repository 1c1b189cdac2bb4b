do forever n = 1
  leave
end
