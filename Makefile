# Short names for the CMake presets. Each target installs the Debian packages that it lacks.

export JOBS ?= $(shell nproc)

.PHONY: demo test test-windows sanitize drill fuzz bench lint build-linux build-windows linux-packages
.NOTPARALLEL:

build = cmake --preset $(1) --log-level=WARNING && cmake --build build/$(1) -j $(JOBS)
check = ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error

# The example hosts, and only what they need, then the demo itself.
demo: linux-packages
	cmake --preset linux --log-level=WARNING && cmake --build build/linux -j $(JOBS) --target examples
	scripts/demo build/linux

test: build-linux
	$(call check,linux)

test-windows: build-windows
	scripts/wine cmd /c exit
	$(call check,win32)

sanitize: linux-packages
	$(call build,sanitize)
	UBSAN_OPTIONS=print_stacktrace=1 $(call check,sanitize)

# The killed-host drill of every family: DRILL_ROUNDS kills in all, shared among the three.
DRILL_ROUNDS ?= 1000
drill: linux-packages
	cmake --preset linux --log-level=WARNING
	cmake --build build/linux -j $(JOBS) --target e2e_nfe_tests e2e_cte_tests e2e_mdfe_tests
	scripts/drill build/linux $(DRILL_ROUNDS)

# Every fuzzing target for FUZZ_SECONDS each, FUZZ_JOBS at a time; `make fuzz FUZZ_TARGETS="documents ini"` runs only
# those.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
fuzz:
	scripts/install-packages fuzz
	cmake --preset fuzz --log-level=WARNING && cmake --build build/fuzz -j $(JOBS) --target fuzzers
	FUZZ_JOBS=$(FUZZ_JOBS) scripts/fuzz build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Our work's cost beside its floor, then resident memory; each fails when a limit is broken, and both run.
# `make bench BENCH_ARGS=--benchmark_filter=CT-e` passes Google Benchmark's options on.
bench:
	scripts/install-packages bench
	cmake --preset bench --log-level=WARNING && cmake --build build/bench -j $(JOBS) --target benchmarks
	build/bench/bench/bench_documents $(BENCH_ARGS); timing=$$?; build/bench/bench/bench_memory && exit $$timing

lint:
	scripts/install-packages lint
	cmake --preset debug --log-level=WARNING
	scripts/lint -j $(JOBS) build/debug

build-linux: linux-packages
	$(call build,linux)

build-windows:
	scripts/install-packages windows
	scripts/build-windows-libraries
	$(call build,win32)

linux-packages:
	scripts/install-packages linux
