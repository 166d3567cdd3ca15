# The front door. CMake does the building; see CMakePresets.json.

JOBS ?= $(shell nproc)

.PHONY: build test clean

build:
	scripts/install-packages build
	cmake --preset release
	cmake --build --preset release

test: build
	ctest --preset release -j$(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j$(JOBS)

clean:
	rm -rf build
