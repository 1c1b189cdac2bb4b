inf = 0 ** -1
nan = inf - inf
SAY (inf) (-inf) (nan) (nan * 0) (nan + 1) (-nan)
SAY (nan = nan) (nan /= nan) (nan < 1) (nan <= 1) (nan > 1) (nan >= 1) (nan & 0) (nan | 0)
SAY (inf // 2) (5 // inf) (5 / inf) (-inf / 2) (-inf % 2) (nan / 2) (inf + 1) (inf > 1E308)
IF nan THEN SAY 'NaN is true'
IF nan = nan THEN SAY 'wrong: NaN equals nothing'
IF nan /= nan THEN SAY 'NaN differs from itself'
