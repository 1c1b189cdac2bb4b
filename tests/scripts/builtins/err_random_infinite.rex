~~ An infinite bound makes the span too large.
say RANDOM(1E999)
