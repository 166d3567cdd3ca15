# The front door. Each target first installs the Debian packages that it needs and the machine lacks, those of all
# the targets named at once, before anything is built. CMake does the building; see CMakePresets.json.

PROGRAM ?= examples/monitor.zlv
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
groups = build $(if $(filter lint,$(MAKECMDGOALS)),lint) $(if $(filter fuzz fuzz-round fuzzers,$(MAKECMDGOALS)),fuzz) \
	$(if $(filter bench,$(MAKECMDGOALS)),bench)

.PHONY: build run editor test lint fuzz fuzz-round fuzzers bench packages configure clean
.NOTPARALLEL:

build: configure
	@cmake --build --preset release

# These two show only what the program shows, and a line for each install or build that they must do first. The
# program's name goes to scripts/run as it is, through the environment, where no quoting can break it.
run: export PROGRAM_FILE = $(value PROGRAM)
run: packages
	@scripts/build zlvcomp ufzrun zrun runner </dev/null
	@scripts/run

# Without a display the install and the build would be of no use yet, so that is said first.
editor:
	@scripts/check-display
	@scripts/install-packages $(groups) </dev/null
	@scripts/build zlvcomp ufzrun zrun ZLVEditor </dev/null
	@build/bin/ZLVEditor

test: build
	ctest --preset release -j$(JOBS)
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize
	ctest --preset sanitize -j$(JOBS)

lint: build
	scripts/lint

fuzz: fuzzers
	scripts/fuzz -max_total_time=$(FUZZ_SECONDS)

# Short, and from a fixed seed.
fuzz-round: fuzzers
	scripts/fuzz -seed=1 -runs=5000

fuzzers: build
	cmake --preset fuzz --log-level=WARNING
	cmake --build --preset fuzz

bench: packages
	@scripts/build zlvcomp ufzrun console_bench editor_bench </dev/null
	@build/bench/console/console_bench
	@build/bench/editor/editor_bench

# Standard input is left for the student's program.
packages:
	@scripts/install-packages $(groups) </dev/null

configure: packages
	@scripts/build </dev/null

clean:
	rm -rf build
