say 'out'
exit 7
