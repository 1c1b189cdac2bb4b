/* A lexical error in code that is never run is still met when the pass
   over it reaches it, on the pass that skips it. */
do k = 1 to 3
  say 'pass' k
  if k = 3 then do
    say 'never' ?
  end
end
