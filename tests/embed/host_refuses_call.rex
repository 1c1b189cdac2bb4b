say host_whole(2.5)
