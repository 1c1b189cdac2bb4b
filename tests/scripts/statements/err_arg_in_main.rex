SAY 'main'
ARG A
