n = n + 1
say 'main pass' n
if n < 3 then main()
say 'end of pass' n
