say abs(abs(abs(abs(abs(abs(abs(abs(abs(abs(abs(abs(p1()))))))))))))
P1:
do
do
do
do
do
do
do
do
do
do
do
do
do
do 1 until p2()
end
end
end
end
end
end
end
end
end
end
end
end
end
end
return 7
P2:
do 1 until abs(abs(abs(tan(8.5E200)))) < 1E300
end
return 1
