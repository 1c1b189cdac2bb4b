/* Numbers: arithmetic, comparisons inside parentheses, and how SAY writes
   results under NUMERIC DIGITS and NUMERIC FORM. */
principal = 1000
rate = 0.05
years = 10
balance = principal * (1 + rate) ** years
say 'After' years 'years at' rate * 100 'percent:' balance

say 'Quotient and remainder of 47 by 6:' 47 % 6 (47 // 6)
say 'Both take the sign of the dividend:' (-47 % 6) (-47 // 6)
say 'Powers group to the left:' 2 ** 3 ** 2

~~ A comparison yields 1 or 0 inside parentheses, so it can be counted.
count = (3 > 2) + (2 > 3) + (5 = 5)
say 'True comparisons:' count

say 'One third:' 1/3
numeric digits 4
say 'With four digits:' 1/3 (2/3) 123456
numeric form engineering
say 'Engineering form:' 123456 0.00001234 0.0000001234
numeric digits 9
numeric form scientific

~~ Past the largest double a sum becomes infinity; infinity less itself is NaN.
inf = 1E308 + 1E308
say 'Infinity and NaN:' (inf) (inf - inf)  ~~ a name before ( would be a call
