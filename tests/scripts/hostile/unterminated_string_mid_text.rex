say 'ok'
say 'oops
say 'more'
