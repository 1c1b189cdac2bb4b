say 1
exit