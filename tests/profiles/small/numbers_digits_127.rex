numeric digits 127
smallest_normal = 1
do 1022
  smallest_normal = smallest_normal / 2
end
say 5E-324
say smallest_normal
say 1E-7
say 0.000001
say -1 / 3
say 0.1 + 0.2
say 123.456
say 1E21 / 7
say 1E120
say 1.7E308
numeric form engineering
say 5E-324
say smallest_normal
say 1E-7
say 0.000001
say -1 / 3
say 0.1 + 0.2
say 123.456
say 1E21 / 7
say 1E120
say 1.7E308
