/* Blocks passed over: DO, SELECT and END with a trailing dot still open and
   close them; other reserved names inside do not count. */
x = 1
if x = 2 then do.
  select
    when x then do
      say 'never'
    end.
    otherwise say 'never'
  end
  if x then do; end
  leave = 3
end.
else say 'else after the block'
select
  when x = 2 then do
    do i = 1 to 2
      say 'never' i
    end
  end
  when x = 1 then say 'second when'
  otherwise
    do.
      say 'never'
    end
end
if x = 2 then say 'never' do select end
say 'after'
