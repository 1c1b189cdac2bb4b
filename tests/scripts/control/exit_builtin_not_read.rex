exit abs(2)
