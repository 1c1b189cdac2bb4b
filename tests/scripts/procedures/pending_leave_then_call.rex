~~ A WHEN after a branch that left the loop is still evaluated; the
~~ procedure it calls runs whole, and the LEAVE then reaches the loop.
do i = 1 to 5
  select
    when i = 2 then leave
    when check(i) then say 'no'
  end
  say 'pass' i
end
say 'after loop' i
do j = 1 to 3
  select
    when j = 1 then iterate
    when check(j) then say 'no'
  end
  say 'pass' j
end
check:
arg n
do 2
  say 'check' n
end
return 0
