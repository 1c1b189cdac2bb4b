~~ The first true WHEN wins; OTHERWISE is a statement sequence; every
~~ condition is evaluated, also after a branch was taken.
do i = 1 to 4
  select
    when i = 1 then say 'one'

    when i = 2 then
      say 'two on the next line'
    when i < 4 then do
      say 'three'
      say 'in a block'
    end
    otherwise say 'other' i
      say 'second statement of otherwise'
  end
end
x = 1
select
  when x = 1 then say 'first true'
  when x > 0 then say 'no: second true'
  when noisy() then say 'no: after a match'
end
select
  when x = 2 then say 'no'
end
say 'no match, no otherwise'
select
end
select
  otherwise
  say 'only otherwise'
end
select
  when 1 then say 'matched'
  otherwise
    say 'no'
    do 2
      say 'no'
    end
end
do k = 1 to 3
  select
    when k = 2 then leave
    otherwise say 'k' k
  end
  say 'after select' k
end
say 'k =' k
do i = 1 to 3
  select
    when i = 9 then nop
    otherwise
      say 'pass' i
      if i = 2 then leave
      say 'still' i
  end
end
say 'i =' i
x = 2
select
  when x = 1 then do
    select
      when 1 then say 'no: nested in a skipped block'
    end
  end
  when x = 2 then select
      when 1 then say 'nested select taken'
    end
end
select
  when 0 then nop
  otherwise
    do j = 1 to 2
      say 'otherwise loop' j
    end
end
say 'done'
noisy:
say 'noisy called'
return 0
