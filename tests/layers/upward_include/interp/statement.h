#pragma once
#include "base/limit.h"
