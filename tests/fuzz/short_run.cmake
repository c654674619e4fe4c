# One short fuzz run for the tests: FUZZER from the seeds in SEEDS, new inputs in a fresh WORK/corpus
# (the seed folder in the source tree is never written), at most RUNS inputs or SECONDS seconds. A crash,
# sanitizer report, leak, timeout or memory blow-up fails the test; the input is kept in WORK/artifacts/.
# A fixed seed makes the run the same on every machine, so a test fails for the code, not for the luck of
# the draw; the long runs (tools/fuzz_long.sh) are where new inputs are found.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
set(extra)
if(DICT)
  list(APPEND extra -dict=${DICT})
endif()
execute_process(
  COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -max_total_time=${SECONDS} -timeout=30 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/artifacts/ ${extra} ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB found ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} failed (${status}); the input: ${found}")
endif()
