# The front door. Each target first installs the Debian packages that it needs and the machine lacks.
# CMake does the building; see CMakePresets.json.

export PROGRAM ?= examples/monitor.zlv
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)

.PHONY: build run editor test lint fuzz fuzz-round fuzzers bench packages configure clean
.NOTPARALLEL:

build: configure
	@cmake --build --preset release

# These two show only what the program shows, and a line for each install or build that they must do first.
run: packages
	@scripts/build zlvcomp ufzrun zrun </dev/null
	@scripts/run "$$PROGRAM"

editor: packages
	@scripts/build zlvcomp ufzrun zrun ZLVEditor </dev/null
	@build/bin/ZLVEditor

test: build
	ctest --preset release -j$(JOBS)
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize
	ctest --preset sanitize -j$(JOBS)

lint: build
	@scripts/install-packages lint
	scripts/lint

fuzz: fuzzers
	scripts/fuzz -max_total_time=$(FUZZ_SECONDS)

# Short, and from a fixed seed.
fuzz-round: fuzzers
	scripts/fuzz -seed=1 -runs=5000

fuzzers: build
	@scripts/install-packages fuzz
	cmake --preset fuzz --log-level=WARNING
	cmake --build --preset fuzz

bench: build
	@scripts/install-packages bench
	@cmake --build --preset release --target console_bench editor_bench
	@build/bench/console/console_bench
	@build/bench/editor/editor_bench

# Standard input is left for the student's program.
packages:
	@scripts/install-packages build </dev/null

configure: packages
	@scripts/build </dev/null

clean:
	rm -rf build
