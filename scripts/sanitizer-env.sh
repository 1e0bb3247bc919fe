# Sanitizer settings for the build in ./build-san, sourced by scripts/setup.sh
# (test discovery runs the test programs while building) and test-sanitized.sh.
# Every report ends the program with an error, so the test fails. Leaks are
# reported at exit (LeakSanitizer is on by default); nothing is suppressed.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
