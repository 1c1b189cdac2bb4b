say 'reading'
say host_refuse() 'never'
