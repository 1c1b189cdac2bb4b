~~ A procedure whose SELECT returns in one branch and calls another
~~ procedure in a later WHEN still returns its own value.
say pick(1)
say pick(2)
say pick(3)
pick: procedure
arg k
select
  when k = 1 then return 10
  when other(k) then return 20
  otherwise return 30
end
return 40
other: procedure
arg m
say 'other' m
if m = 3 then return 1
return 0
