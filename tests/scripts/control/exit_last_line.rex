say 'a'
exit 4