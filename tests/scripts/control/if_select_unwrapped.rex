~~ A SELECT that is not wrapped in DO ... END is skipped only to its line end.
if 0 then select
  when 1 then say 'a'
end
