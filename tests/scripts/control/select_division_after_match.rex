select
  when 1 then say 'taken'
  when 1 / 0 then say 'no'
end
