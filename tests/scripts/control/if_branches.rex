/* Branches on the same line and on the next, ELSE placement, and which
   IF a dangling ELSE belongs to. */
if 1 then say 'same line'
if 1 then
  say 'next line'
if 1 then

  say 'after an empty line'
if 0 then say 'no'
else say 'else on the next line'
if 0 then say 'no'

else say 'else after one empty line'
x = 5
if 0 then x = 1 else x = 2
say 'one-line IF 0:' x
if 1 then x = 1 else x = 2
say 'one-line IF 1:' x
if 0 then if 1 then say 'no'
else say 'outer else'
if 1 then if 0 then say 'no'
else say 'inner else'
if 1 then if 1 then say 'inner then'
else say 'no'
if 0 then do
  say 'no'
  do 2
    say 'no'
  end
  select
    when 1 then say 'no'
  end
end
else say 'else after a skipped block'
if 0 then do
  say 'no'
end else say 'else on the END line'
if 1 then do
  say 'taken block'
end
else do
  say 'no'
end
if (2 > 1) & (1 < 2) then say 'compound condition'
say 'done'
