/* Loops: counted loops with TO, BY and FOR, WHILE and UNTIL conditions,
   LEAVE and ITERATE with a loop name, and SELECT inside a loop. */
say 'A small multiplication table:'
do row = 1 to 4
  say row * 1 row * 2 row * 3 row * 4
end

say 'Counting down by threes, four values:'
do n = 20 by -3 for 4
  say n
end

say 'FizzBuzz up to 15:'
do i = 1 to 15
  select
    when i // 15 = 0 then say 'FizzBuzz'
    when i // 3 = 0 then say 'Fizz'
    when i // 5 = 0 then say 'Buzz'
    otherwise say i
  end
end

say 'Powers of two below 100:'
p = 1
do while p < 100
  say p
  p = p * 2
end

say 'Halving until below 1:'
x = 10
do until x < 1
  x = x / 2
  say x
end

say 'Primes below 30:'
do candidate = 2 to 29
  do divisor = 2 while divisor * divisor <= candidate
    if candidate // divisor = 0 then iterate candidate
  end
  say candidate
end

say 'The first pair whose product is 12 and whose sum is 7:'
do a = 1 to 12
  do b = a to 12
    if a * b = 12 & a + b = 7 then leave a
  end
end
say a b
