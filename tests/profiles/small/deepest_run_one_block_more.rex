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
end
return 7
P2:
do 1 until abs(abs(abs(abs(1))))
end
return 1
