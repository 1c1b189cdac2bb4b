/* Read from standard input (quern -): PULL then meets the end of input. */
say 'from standard input'
call_me()
pull x
call_me:
  say 'called, the text read again from memory'
  return
