SAY 'before'
X = 1; Y = 2
SAY 'not reached'
