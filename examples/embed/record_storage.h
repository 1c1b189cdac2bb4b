/* The memory of the run's record, one run at a time (record_storage.c). */
#ifndef QUERN_EMBED_RECORD_STORAGE_H
#define QUERN_EMBED_RECORD_STORAGE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern uint64_t quern_record[];
extern const size_t quern_record_bytes;

#ifdef __cplusplus
}
#endif

#endif
