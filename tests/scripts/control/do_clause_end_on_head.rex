do 3 end
