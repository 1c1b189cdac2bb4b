SAY 'A' || 'B'
