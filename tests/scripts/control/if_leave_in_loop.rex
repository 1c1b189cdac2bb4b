do i = 1 to 5
  if i = 3 then leave
  else say i
end
say 'i =' i
do j = 1 to 3
  if j = 2 then iterate
  else say 'j' j
  say 'after' j
end
