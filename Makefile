# Two commands: `make run` starts Korvane with the demo reference data, `make test` builds and
# runs every test. Both install what is missing first (scripts/install-deps).
.PHONY: run test deps bench fuzz

deps:
	@scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release --target korvane Lumetra
	build/release/bin/korvane

# scripts/check-style first: the layout and include order of every C/C++ file, in seconds.
# The fuzz targets run first (10-20 s each) so the unit tests' summary closes the output. The
# Windows DLL and its host program are built before the debug tree, whose tests run them under wine.
test: deps
	scripts/check-style
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz
	cmake --preset windows
	cmake --build --preset windows
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

# Each fuzz target for FUZZ_SECONDS (default ten minutes) instead of its brief run in make test.
FUZZ_SECONDS ?= 600
fuzz: deps
	cmake --preset fuzz -DKV_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz
	ctest --preset fuzz --timeout $$(( $(FUZZ_SECONDS) + 300 ))
	cmake --preset fuzz -DKV_FUZZ_SECONDS=

bench: deps
	cmake --preset bench
	cmake --build --preset bench
	bench/run
