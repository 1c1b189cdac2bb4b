pull a
say a
pull b
