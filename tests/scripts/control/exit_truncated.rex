exit 2.7
