select
  when 0 then say 1
