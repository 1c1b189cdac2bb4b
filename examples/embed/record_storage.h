// The memory of the run's record, one run at a time (record_storage.cpp).
#pragma once

#include <cstddef>

extern unsigned char quern_record[];
extern const size_t quern_record_bytes;
