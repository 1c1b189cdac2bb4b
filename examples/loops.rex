/* Every kind of loop: a DO block, DO n, DO FOREVER with LEAVE, DO WHILE,
   DO UNTIL, counted loops with TO, BY and FOR, WHILE and UNTIL tails, and
   LEAVE and ITERATE with a loop's name. */

~~ DO ... END groups statements into one, here as the branch of an IF.
x = 7
if x > 5 then do
  say 'A DO block:'
  say x 'is greater than 5'
end

~~ DO n repeats a block n times.
say 'DO 3:'
do 3
  say 'again'
end

~~ DO FOREVER runs until LEAVE (or RETURN, EXIT or an error) ends it.
say 'DO FOREVER, doubling until past 50:'
n = 1
do forever
  n = n * 2
  if n > 50 then leave
  say n
end

~~ DO WHILE tests before every pass: this loop may not run at all.
say 'DO WHILE, powers of three below 100:'
p = 1
do while p < 100
  say p
  p = p * 3
end

~~ DO UNTIL tests after every pass: the first pass always runs.
say 'DO UNTIL, halving until below 1:'
h = 10
do until h < 1
  h = h / 2
  say h
end

~~ A counted loop: a control variable with TO (the limit) and BY (the step).
say 'A multiplication table:'
do row = 1 to 4
  say row * 1 row * 2 row * 3 row * 4
end

~~ BY may be negative; FOR limits the number of passes.
say 'Counting down by threes, four values:'
do c = 20 by -3 for 4
  say c
end

~~ A WHILE or UNTIL tail ends a counted loop's head.
say 'Odd numbers while the square stays below 50:'
do i = 1 by 2 while i * i < 50
  say i
end
say 'Counting until a multiple of 7 turns up after 20:'
do i = 20 to 40 until i // 7 = 0
  say i
end

~~ ITERATE with a name starts that loop's next pass; LEAVE with a name ends it.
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
