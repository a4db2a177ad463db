# Two commands for a new machine: `make run` and `make test`. Both install what the build needs first.
BUILD_DIR ?= build
SAN_DIR ?= build-sanitize
RELEASE_DIR ?= build-release
CLANG_DIR ?= build-clang
# ON makes warnings errors (CI does); a user's build with another compiler version still builds.
WERROR ?= OFF
JOBS ?= $(shell nproc)
RUN_ARGS ?=
# Game minutes `make run` plays (headless, under the autoplay driver, as fast as the machine goes).
MINUTES ?= 3
# Game minutes of autoplay before the README's picture is taken (`make screenshot`).
SHOT_MINUTES ?= 0.5

.PHONY: setup build run test bench sanitize-test release release-test clang-build clang-test screenshot format clean

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIGSITE_DEVELOPER_BUILD=ON -DDIGSITE_WERROR=$(WERROR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# With a display the game opens in a window (autoplay on, the mouse joins in; close it to stop);
# without one it plays headless for $(MINUTES) game minutes.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "run: display found, opening the game window"; \
	  ./$(BUILD_DIR)/digsite play --window --autoplay $(RUN_ARGS); \
	else \
	  echo "run: no display (DISPLAY and WAYLAND_DISPLAY unset), playing headless"; \
	  ./$(BUILD_DIR)/digsite play --autoplay --minutes $(MINUTES) $(RUN_ARGS); \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/digsite_bench

# Second build with AddressSanitizer and UndefinedBehaviorSanitizer; benchmarks are left out there.
sanitize-test: setup
	cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DDIGSITE_SANITIZE=ON -DDIGSITE_BENCH=OFF -DDIGSITE_DEVELOPER_BUILD=ON -DDIGSITE_WERROR=$(WERROR)
	cmake --build $(SAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(SAN_DIR) --output-on-failure -j $(JOBS)

# The player's game: optimised, without the developer-only features, in a folder of its own.
# Run it with ./$(RELEASE_DIR)/digsite (or `digsite play ...`).
release: setup
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DDIGSITE_DEVELOPER_BUILD=OFF -DDIGSITE_BENCH=OFF -DDIGSITE_WERROR=$(WERROR)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target digsite

# The player's build with its tests (CI): everything must hold without the developer features too.
release-test: release
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	ctest --test-dir $(RELEASE_DIR) --output-on-failure -j $(JOBS)

# Everything compiled once more with clang (CI), so its warnings are caught as well as GCC's.
clang-build: setup
	cmake -S . -B $(CLANG_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDIGSITE_DEVELOPER_BUILD=ON -DDIGSITE_WERROR=$(WERROR)
	cmake --build $(CLANG_DIR) -j $(JOBS)

clang-test: clang-build
	ctest --test-dir $(CLANG_DIR) --output-on-failure -j $(JOBS)
# The README's picture: the game after SHOT_MINUTES of autoplay on a fresh save, in its 720 x 1280 window,
# drawn by Mesa's software renderer under a virtual display.
screenshot: build
	@data=$$(mktemp -d) && \
	xvfb-run -a -s '-screen 0 1280x1400x24' env LIBGL_ALWAYS_SOFTWARE=1 \
	  ./$(BUILD_DIR)/digsite play --autoplay --minutes $(SHOT_MINUTES) --screenshot docs/screenshot.png \
	  --data-dir $$data/save > $$data/output.txt 2>&1; \
	status=$$?; grep '^window: \(screenshot\|[0-9]* frames\)' $$data/output.txt; rm -rf $$data; exit $$status

format:
	find platform game content app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(RELEASE_DIR) $(CLANG_DIR)
