# Two entry points for a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: build run test fuzz clean

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build --target ffleague -j $(JOBS)

# The program works in its current directory; trial data stays out of the tree.
run: build
	mkdir -p season
	cd season && ../build/ffleague

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DFFLEAGUE_SANITIZE=ON -DFFLEAGUE_TESTS=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) fuzz/run check

# Each fuzz target for a minute (clang's libFuzzer).
fuzz:
	JOBS=$(JOBS) fuzz/run long

clean:
	rm -rf build build-test build-fuzz
