~~ SAY writes each item as soon as it is known, under the NUMERIC settings
~~ of that moment: a procedure called by a later item writes its own line
~~ after the items before it and changes how the items after it look.
SAY 1/3 SHORTER() 1/3 'done'
SAY 1/3
EXIT
SHORTER:
SAY 'inside'
NUMERIC DIGITS 4
RETURN 2/3
