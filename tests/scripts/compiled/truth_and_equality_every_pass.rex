/* Truth and equality are the same on every pass: a value between 0 and 1
   is true, NaN is true, -0 equals 0, and a comparison gives 1 or 0. */
x = 0.5
y = -0.25
n = 0 ** -1 - 0 ** -1
do k = 1 to 3
  if x then say k 'half true'
  else say k 'half false'
  if y then say k 'negative quarter true'
  if n then say k 'NaN true'
  if trunc(-0.5) = 0 then say k 'minus zero equals zero'
  else say k 'minus zero differs'
  if \(trunc(-0.5) /= 0) then say k 'not unequal'
  say (x = 0.5) (trunc(-0.5) = 0) (x > 0.4 & y < 0) (x | 0) (0.5 && 0.5) 'pass' k
  select
    when x then say k 'when half'
    otherwise say k 'otherwise'
  end
end
i = 0
do while x
  i = i + 1
  if i = 3 then x = 0
end
say 'while half ran' i
do until y
  say 'until ran once'
end
exit
