NOP


SAY 'after blank lines'
NOP SAY 'same line'
NOP
