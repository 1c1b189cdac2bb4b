pull a,
