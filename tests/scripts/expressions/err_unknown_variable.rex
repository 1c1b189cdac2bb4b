COUNT = 2
SAY count
SAY Total
