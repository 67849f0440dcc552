# The two commands of the README, plus the benchmarks. Everything builds with the `release` preset.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF
ARGS ?=

FUZZ_SECONDS ?= 60

.PHONY: setup configure build run test bench asan-test fuzz clean

setup:
	@scripts/setup

configure: setup
	@cmake --preset $(PRESET) -DHALVORN_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# A window where there is a display to open it on; elsewhere three minutes of automated play, headless.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD_DIR)/halvorn $(ARGS); \
	else $(BUILD_DIR)/halvorn --headless --autoplay --seconds 180 $(ARGS); fi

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

# Each fuzz target runs for FUZZ_SECONDS on its own corpus folder (kept in build/fuzz/corpus).
fuzz:
	@scripts/setup fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@for program in $$(cat build/fuzz/fuzz-programs.txt | tr ';' ' '); do \
	  echo "== $$program"; mkdir -p build/fuzz/corpus/$$program; \
	  build/fuzz/$$program -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    build/fuzz/corpus/$$program $$([ -d fuzz/seeds/$$program ] && echo fuzz/seeds/$$program) 2>&1 \
	    | tail -n 12; [ $${PIPESTATUS[0]} -eq 0 ] || exit 1; \
	done

clean:
	@rm -rf build
