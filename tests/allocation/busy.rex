/* A long run: loops, calls four deep, built-ins, EXPOSE and lines
   of output. It allocates no more than the tiny script does. */
total = 0
do i = 1 to 20000
  total = total + deep(i // 10) + sqrt(i) * 0 + max(i // 3, 1)
  if i // 1000 = 0 then say 'pass' i total
end
do k = 1 to 60
  select
    when k // 2 = 0 then v.k = k
    otherwise v.k = -k
  end
end
n = 0
do forever
  n = n + 1
  if n > 5000 then leave
  if n // 2 = 0 then iterate
  total = total + scale(n)
end
numeric digits 12
say 'done' total 1/3
exit

deep: procedure
  arg x
  return middle(x) + 1

middle: procedure
  arg x
  return inner(x) + 1

inner: procedure
  arg x
  return innermost(x) * 2

innermost: procedure expose total
  arg x
  return x + 1

scale:
  arg m
  return m * 2
