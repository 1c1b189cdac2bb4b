~~ The host asks for a stop in the first statement, and the budget allows
~~ one: at the second step the exhausted budget is found first.
host_stop()
say 'never'
