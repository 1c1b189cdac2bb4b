/* Each pass of the loop runs a statement of another kind whose last pass
   fails: the message, its line and column and what was written before it
   are the same as on the earlier passes' code. */
test(1)
test(2)
test(3)
exit

test: procedure
  arg kind
  do k = 3 to 0 by -1
    select
      when kind = 1 then say 'say' k 12 / k 'after'
      when kind = 2 then do
        v = 6 // k
        say 'assigned' v
      end
      otherwise if max(k, 0) = 0 & 1 / k then say 'never'
        else say 'if' k
    end
  end
  return
