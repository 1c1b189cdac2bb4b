~~ Found by fuzzing: a name that does not start the text was stored through
~~ a pointer formed outside the token text (undefined behaviour).
do 3 end
