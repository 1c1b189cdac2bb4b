/* A small library of number procedures and a main program that uses them.
   The main program's text ends where the first label begins. Each
   procedure starts with PROCEDURE, so its variables are its own; ARG
   binds the arguments and RETURN gives the result. */
say 'gcd(84, 36) =' gcd(84, 36)
say 'lcm(4, 6) =' lcm(4, 6)
say '10! =' factorial(10)
say '2 ** 20 mod 1000 =' power_mod(2, 20, 1000)
say 'Primes below 20:'
do n = 2 to 19
  if is_prime(n) then say n
end
count_calls = 0
tally()
tally()
say 'tally ran' count_calls 'times'

gcd: procedure
arg a, b
do while b /= 0
  t = a // b
  a = b
  b = t
end
return a

lcm: procedure
arg a, b
return a * b / gcd(a, b)

factorial: procedure
arg n
result = 1
do i = 2 to n
  result = result * i
end
return result

power_mod: procedure
arg base, exponent, modulus
result = 1
do exponent
  result = result * base // modulus
end
return result

is_prime: procedure
arg n
if n < 2 then return 0
do d = 2 while d * d <= n
  if n // d = 0 then return 0
end
return 1

/* EXPOSE shares named variables with the caller: copied in at the call,
   copied back at the return. */
tally: procedure expose count_calls
count_calls = count_calls + 1
return
