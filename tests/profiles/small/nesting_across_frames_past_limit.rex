do
do
do
do
do
do
do
say f()
end
end
end
end
end
end
end
exit
f:
do
do
do
do
do
do
do
do
say 'never'
end
end
end
end
end
end
end
end
return 1
