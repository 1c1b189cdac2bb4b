// A lower layer reaching up: the rule must refuse it.
#pragma once
#include "interp/statement.h"
