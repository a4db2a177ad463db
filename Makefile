# Two commands for a new machine: `make run` and `make test`. Both install what the build needs first.
BUILD_DIR ?= build
SAN_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
RUN_ARGS ?=
# Game minutes `make run` plays (headless, under the autoplay driver, as fast as the machine goes).
MINUTES ?= 3
# Game minutes of autoplay before the README's picture is taken (`make screenshot`).
SHOT_MINUTES ?= 0.5

.PHONY: setup build run test bench sanitize-test screenshot format clean

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIGSITE_DEVELOPER_BUILD=ON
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
	cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DDIGSITE_SANITIZE=ON -DDIGSITE_BENCH=OFF -DDIGSITE_DEVELOPER_BUILD=ON
	cmake --build $(SAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(SAN_DIR) --output-on-failure -j $(JOBS)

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
	rm -rf $(BUILD_DIR) $(SAN_DIR)
