say host_root(-1) 'never'
