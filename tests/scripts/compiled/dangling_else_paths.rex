/* An ELSE on the next line belongs to the inner IF when the outer branch
   runs, and to the outer IF when it is passed over. */
do k = 1 to 2
  if k = 1 then if k = 2 then say 'inner then'
  else say 'else after' k
end
if 0 then x = 1 else x = 2
say x
