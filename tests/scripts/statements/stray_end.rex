SAY 'before'
END
SAY 'after'
