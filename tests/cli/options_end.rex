arg x
say 'after --, a negative argument:' x
