/* Trial-division primes with DO WHILE: count the primes below a limit. */
count = 0
last = 0
n = 2
do while n < 40000
  isprime = 1
  d = 2
  do while d * d <= n
    if n // d = 0 then do
      isprime = 0
      leave
    end
    d = d + 1
  end
  if isprime then do
    count = count + 1
    last = n
  end
  n = n + 1
end
say count last
exit
