select
  when 1
  then say 1
end
