say host_add(1)
