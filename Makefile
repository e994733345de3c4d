# Two entry points for a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Where `make install` puts the program; DESTDIR stages it for a package.
PREFIX ?= /usr/local
# The developers' builds link the program statically, as it starts quicker;
# STATIC=OFF links it the usual way, as a plain CMake build and the package do.
STATIC ?= ON
# The developers' builds treat warnings as errors.
WERROR = ON

.PHONY: build run test bench fuzz install uninstall deb clean

build:
	@STATIC=$(STATIC) sh tools/check-prerequisites run "$(or $(MAKECMDGOALS),build)"
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFFLEAGUE_WERROR=$(WERROR) -DFFLEAGUE_STATIC=$(STATIC)
	cmake --build build --target ffleague -j $(JOBS)

# Trial data stays out of the tree.
run: build
	mkdir -p season
	build/ffleague -C season

test:
	@sh tools/check-prerequisites test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DFFLEAGUE_SANITIZE=ON -DBUILD_TESTING=ON -DFFLEAGUE_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) fuzz/run check

# A release build of the benchmark; it prints one table and fails only on a fault of its own.
bench:
	@STATIC=$(STATIC) sh tools/check-prerequisites bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFFLEAGUE_WERROR=ON -DFFLEAGUE_BENCH=ON \
	      -DFFLEAGUE_STATIC=$(STATIC)
	cmake --build build-bench -j $(JOBS)
	cd build-bench && ./ffleague_bench

# Each fuzz target for a minute (clang's libFuzzer).
fuzz:
	JOBS=$(JOBS) fuzz/run long

# Whoever installs may have a newer compiler with a new warning.
install uninstall: WERROR = OFF

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

uninstall: build
	DESTDIR="$(DESTDIR)" cmake -DBUILD=build -DPREFIX="$(PREFIX)" -P cmake/uninstall.cmake

# The Debian package, built in build-deb/ from a scratch copy of the tree.
deb:
	@sh tools/check-prerequisites deb
	JOBS=$(JOBS) tools/make-deb

clean:
	rm -rf build build-test build-fuzz build-bench build-deb
