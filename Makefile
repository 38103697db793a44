.PHONY: play build test bench sanitize format format-check packages

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')

play: build
	build/kelvaro

build: packages
	@test -f build/build.ninja || cmake --preset default
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS)

bench: build
	TMPDIR=$(CURDIR)/build build/kelvaro-bench

sanitize: build
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages
