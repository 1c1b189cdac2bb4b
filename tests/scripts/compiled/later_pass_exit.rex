/* EXIT reached on the third pass, with its value computed. */
do k = 1
  say 'pass' k
  if k = 3 then exit k * 7
end
