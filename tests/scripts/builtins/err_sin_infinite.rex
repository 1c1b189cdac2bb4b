~~ The sine of infinity is NaN, refused as a result.
say 'SIN(1E308)' SIN(1E308)
say SIN(1E999)
