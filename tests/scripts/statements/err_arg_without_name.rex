SAY 'main'
ARG
SAY 'not reached'
