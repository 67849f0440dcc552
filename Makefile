# The two commands of the README, plus the benchmarks. Everything builds with the `release` preset.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF
ARGS ?=

.PHONY: setup configure build run test bench asan-test clean

setup:
	@scripts/setup

configure: setup
	@cmake --preset $(PRESET) -DHALVORN_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD_DIR)/halvorn $(ARGS)

# ctest lists skipped tests after its summary; the summary is repeated so that it is the last line.
test: build
	@cd $(BUILD_DIR) && set -o pipefail && ctest --output-on-failure -j $(JOBS) 2>&1 | tee ctest.log; \
	status=$$?; grep -E "tests passed|tests failed" ctest.log | tail -n 1; exit $$status

bench: build
	@mkdir -p $(BUILD_DIR)/bench-results
	@for program in $$(cat $(BUILD_DIR)/bench-programs.txt | tr ';' ' '); do \
	  echo "== $$program"; \
	  $(BUILD_DIR)/$$program --benchmark_out=$(BUILD_DIR)/bench-results/$$program.json \
	    --benchmark_out_format=json || exit 1; \
	done

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

clean:
	@rm -rf build
