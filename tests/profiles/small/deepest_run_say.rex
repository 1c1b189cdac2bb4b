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
say abs(abs(abs(abs(0.1234567890123)))) 1E30 / 7
return 1
