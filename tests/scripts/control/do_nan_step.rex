/* A NaN step is not below 0, so the limit is tested as for an upward loop:
   the loop starts when the control variable is not above the limit. */
nan = (-8) ** (1/3)
do i = 1 to 5 by nan for 2
  say 'up' i
end
say 'after' i
do i = 9 to 5 by nan
  say 'never' i
end
say 'after' i
