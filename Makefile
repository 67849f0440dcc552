# The two commands of the README, plus the benchmarks. Everything builds with the `release` preset.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF
ARGS ?=

FUZZ_SECONDS ?= 60
SOAK_SECONDS ?= 3600
KILLS ?= 100
# Where the headless `make run` keeps its own save, so that the player's is never the robot's.
RUN_SAVE_DIR := $(BUILD_DIR)/run-save

.PHONY: setup configure build build-game run test bench asan-test fuzz soak killtest clean

setup:
	@scripts/setup

configure: setup
	@cmake --preset $(PRESET) -DHALVORN_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game and its libraries: a newcomer waits for no test suite or benchmark.
build-game: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target halvorn

# A window on the player's own save where there is a display to open it on; elsewhere three minutes of
# automated play, headless, on a save of its own that starts empty at each run. The line saying which
# comes first, before the build's output.
run:
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: opening the game in a window, on your own save"; \
	else \
	  echo "make run: no display, so the game plays itself headless for 3 minutes on a save of its own" \
	       "($(RUN_SAVE_DIR), emptied at each run); your own save is not touched"; \
	fi
	@$(MAKE) --no-print-directory build-game
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD_DIR)/halvorn $(ARGS); \
	else \
	  rm -rf $(RUN_SAVE_DIR) && mkdir -p $(RUN_SAVE_DIR) && \
	  $(BUILD_DIR)/halvorn --headless --autoplay --seconds 180 \
	    $$(case " $(ARGS) " in *" --save-dir"*) ;; *) echo --save-dir $(RUN_SAVE_DIR) ;; esac) $(ARGS); \
	fi

# One line per test: the "Start" lines of a parallel run stay in ctest.log only. ctest lists skipped
# tests after its summary without their reasons; the reasons are added from the tests' own output, and
# the summary is repeated so that it is the last line.
test: build
	@cd $(BUILD_DIR) && set -o pipefail && ctest --output-on-failure -j $(JOBS) 2>&1 | tee ctest.log \
	  | grep --line-buffered -v '^ *Start  *[0-9]*: '; \
	status=$$?; $(CURDIR)/scripts/skip-reasons Testing/Temporary/LastTest.log; \
	grep -E "tests passed|tests failed" ctest.log | tail -n 1; exit $$status

bench: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target bench_programs
	@mkdir -p $(BUILD_DIR)/bench-results
	@for program in $$(cat $(BUILD_DIR)/bench-programs.txt | tr ';' ' '); do \
	  echo "== $$program"; \
	  $(BUILD_DIR)/$$program --benchmark_out=$(BUILD_DIR)/bench-results/$$program.json \
	    --benchmark_out_format=json || exit 1; \
	done

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

# Each fuzz target runs for FUZZ_SECONDS on its own corpus folder (kept in build/fuzz/corpus). Paths are
# absolute: a target may work in a folder of its own.
fuzz:
	@scripts/setup fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@for program in $$(cat build/fuzz/fuzz-programs.txt | tr ';' ' '); do \
	  echo "== $$program"; mkdir -p build/fuzz/corpus/$$program; \
	  build/fuzz/$$program -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(CURDIR)/build/fuzz/ $(CURDIR)/build/fuzz/corpus/$$program \
	    $$([ -d fuzz/seeds/$$program ] && echo $(CURDIR)/fuzz/seeds/$$program) 2>&1 \
	    | tail -n 12; [ $${PIPESTATUS[0]} -eq 0 ] || exit 1; \
	done

# Long automated play with resident memory sampled: fails on growth after the first minute or any error.
soak: build-game
	@scripts/soak $(BUILD_DIR)/halvorn $(SOAK_SECONDS)

# The real program killed at random moments of automated play on one save, checked after each kill.
killtest: build-game
	@scripts/setup killtest
	@scripts/killtest $(BUILD_DIR)/halvorn $(KILLS)

clean:
	@rm -rf build
