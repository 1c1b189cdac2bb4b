x = 1
select
  when x = 2 then say 1
  when x = 1 then say 2
  otherwise
    do
      y = 3 @ 4
    end
end
say x
