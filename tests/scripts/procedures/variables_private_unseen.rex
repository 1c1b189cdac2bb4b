~~ A variable created inside a PROCEDURE does not exist in the caller.
p()
say 'back'
say w
p: procedure
w = 1
return
