# The two set-up commands: `make run` and `make test`. Each installs what is missing first;
# ./make.sh runs them on a machine that has no make yet.
BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
ARGS       ?=

.PHONY: run test package deps build build-asan stress stress-window bench clean

run: build
	./$(BUILD)/lumavo $(ARGS)

# The suite runs twice: in the Release build, and under AddressSanitizer and
# UndefinedBehaviorSanitizer in a second build, where any report fails the run.
test: build build-asan
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=abort_on_error=1:halt_on_error=1 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# lumavo_<version>_<arch>.deb in the Release build's directory.
package: build
	cmake --build $(BUILD) --target package

deps:
	@./scripts/install-deps.sh

# Both builds treat a compiler warning as an error.
$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD_ASAN)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMAVO_SANITIZE=ON -DLUMAVO_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

build-asan: deps $(BUILD_ASAN)/CMakeCache.txt
	cmake --build $(BUILD_ASAN) -j $(JOBS)

EVENTS ?= 100000
SEED   ?= 1
SEEDS  ?= 1
# The random-input stress at any length; a failure prints the seed and event to replay.
stress: build
	./$(BUILD)/lumavo_stress $(EVENTS) $(SEED) $(SEEDS)

SECONDS_LIMIT ?= 0
# The real binary in a real X server under random clicks, drags, wheel notches, keys and
# resizes, for EVENTS actions or SECONDS_LIMIT seconds; prints the memory curve.
stress-window: build
	./tools/stress-window.sh ./$(BUILD)/lumavo $(EVENTS) $(SEED) $(SECONDS_LIMIT)

BENCH_FLAGS := --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
# The real window's benchmarks run on X, each under a virtual server of its own; the rest offscreen.
XVFB := xvfb-run -a -s "-screen 0 1920x1080x24"
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; case $$b in \
		*/bench_window_*) QT_QPA_PLATFORM=xcb $(XVFB) $$b $(BENCH_FLAGS);; \
		*) QT_QPA_PLATFORM=offscreen $$b $(BENCH_FLAGS);; \
	esac; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
