say 1
)