SAY 'one'
RETURN 5
SAY 'two'
