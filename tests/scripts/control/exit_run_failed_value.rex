exit 0 - 1000
