select
  when 1 then say 1
  say 2
end
