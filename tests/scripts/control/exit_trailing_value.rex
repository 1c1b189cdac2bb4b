exit 3 4
