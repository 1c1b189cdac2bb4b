// Compiled, never linked: the symbol's size is the size of the run's record
// on the target, which the size report reads with nm.
#include "interp/interpreter.h"

extern char quern_record_size_probe[sizeof(quern::Interpreter)];
char quern_record_size_probe[sizeof(quern::Interpreter)];
