say 'a'
exit
say 'no'
