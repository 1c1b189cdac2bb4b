x = 1
Vnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn = 5
say x
