// The differential fuzzer links two cores into one harness. The second
// core's C++ names move to a namespace of their own (-Dquern=...); its C
// interface functions, which no namespace holds, are renamed here, so that
// each side of the harness calls its own core and not the first one the
// linker found.
#pragma once

#define quern_close_session quern_tokens_only_close_session
#define quern_find_procedure quern_tokens_only_find_procedure
#define quern_get_variable quern_tokens_only_get_variable
#define quern_memory_reader quern_tokens_only_memory_reader
#define quern_open_session quern_tokens_only_open_session
#define quern_outcome_name quern_tokens_only_outcome_name
#define quern_record_alignment quern_tokens_only_record_alignment
#define quern_record_size quern_tokens_only_record_size
#define quern_refusal_name quern_tokens_only_refusal_name
#define quern_register_function quern_tokens_only_register_function
#define quern_request_stop quern_tokens_only_request_stop
#define quern_run quern_tokens_only_run
#define quern_run_file quern_tokens_only_run_file
#define quern_session_call quern_tokens_only_session_call
#define quern_session_call_procedure quern_tokens_only_session_call_procedure
#define quern_set_variable quern_tokens_only_set_variable
