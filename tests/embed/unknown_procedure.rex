say host_missing(1)
