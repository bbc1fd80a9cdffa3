# ORVEX: make run (build and start), make test (both builds, every test), make package.
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEB_PACKAGES := g++ cmake make pkg-config libncurses-dev libasound2-dev libgtest-dev tmux \
	libsuitesparse-dev ngspice mandoc dpkg-dev file

.PHONY: all deps build run test test-normal test-sanitize bench bench-terminal install package clean format

all: build

# Installs what is missing with apt-get when it can; otherwise says what to install.
deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -z "$$missing" ]; then exit 0; fi; \
	if command -v apt-get >/dev/null 2>&1; then \
	  SUDO=""; [ "$$(id -u)" = 0 ] || SUDO="sudo"; \
	  echo "Installing:$$missing"; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	elif ! command -v dpkg-query >/dev/null 2>&1; then \
	  echo "Please install: a C++20 compiler, CMake >= 3.25, ncursesw development files,"; \
	  echo "ALSA development files (optional), GoogleTest, tmux, SuiteSparse (CHOLMOD, KLU)"; \
	  echo "development files, mandoc, dpkg-dev and ngspice (optional, for a comparison test)."; \
	else \
	  echo "Please install:$$missing"; exit 1; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/orvex

test: deps test-normal test-sanitize

test-normal:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORVEX_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Speed and memory against a bare CHOLMOD solve and ngspice (minutes; never part of `make test`).
# Options go in BENCH_ARGS, e.g. make bench BENCH_ARGS="--ngspice-max 300".
bench: build
	bench/run --orvex build/orvex $(BENCH_ARGS)

# The bytes written to a terminal for typical updates, against a minimal encoding (seconds).
bench-terminal: build
	bench/terminal-bytes $(BENCH_ARGS)

install: build
	cmake --install build --prefix $(PREFIX)

# A Debian package of the normal build: build/orvex_*.deb.
package: build
	cmake --build build --target package

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-sanitize
