/* Conditions: a SELECT of ten WHENs comparing variables and expressions,
   inside a loop; every WHEN is evaluated until one holds. */
a = 0
b = 0
c = 0
do i = 1 to 100000
  k = i // 11
  select
    when k = 0 then a = a + 1
    when k = 1 & i > 50000 then b = b + 1
    when k * 2 = 4 then c = c + 2
    when k + a = 3 then a = a + 3
    when k = 4 | k = 15 then b = b + 4
    when i // 13 = k then c = c + 5
    when k > 8 & i // 2 = 0 then a = a + 6
    when k < 7 & b > c then b = b + 7
    when k = 7 then c = c + 8
    when k >= 8 then a = a + 9
    otherwise b = b + 10
  end
end
say a b c
exit
