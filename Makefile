# make play: install what is missing, build the release game (the game alone) and start it.
# make test: install, build and run every test in the dev and asan builds, each fuzz target briefly,
# and the browser build's tests in Chromium.
# make fuzz: each fuzz target for FUZZ_SECONDS (default 600), FUZZ_JOBS at a time.
# make web: the browser build in build/web (its libraries are built once, kept under ~/.cache);
# make web-serve serves it on the local network.
# JOBS (default: every core) is how many compilers and tests run at once.
JOBS ?= $(shell nproc)

.PHONY: play test build game deps dev asan release bench package campaign clean fuzz fuzz-build web web-serve web-test

deps:
	@bash scripts/install-deps

# The release build with its tests and benchmarks (for make bench).
release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

# The game alone: what a player waits for.
game: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target tiptoe

build: game

play: game
	./build/release/tiptoe

dev: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

test: dev asan fuzz-build web
	ctest --preset dev -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	scripts/fuzz --runs 2000
	@bash tests/web/run

FUZZ_SECONDS ?= 600
fuzz: fuzz-build
	scripts/fuzz --seconds $(FUZZ_SECONDS)

bench: release
	@# The draw benchmarks' accelerated half needs a display: a virtual one when there is none.
	@for b in build/release/bench/bench_*; do echo "== $$b"; \
	  if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	    xvfb-run -a -s "-screen 0 1080x1920x24" $$b --benchmark_min_time=0.2 || exit 1; \
	  else $$b --benchmark_min_time=0.2 || exit 1; fi; done
	@echo "== bench/startup.py"; python3 bench/startup.py build/release/tiptoe
	@echo "== bench/installed_size.sh"; bash bench/installed_size.sh build/release
	@$(MAKE) --no-print-directory web
	@bash tests/web/run --install-only
	@echo "== bench/web.mjs"; node bench/web.mjs build/release/bench/bench_game_draw

# The browser's libraries come from Debian's sources, built with emscripten once per version.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web: deps
	@mkdir -p build && prefix=$$(JOBS=$(JOBS) bash scripts/web-libs build/web-deps) && \
	  $(WEB_ENV) emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DTIPTOE_TESTS=OFF -DTIPTOE_WEB_LIBS="$$prefix" >build/web-configure.log 2>&1 || \
	    { cat build/web-configure.log; exit 1; }
	@$(WEB_ENV) cmake --build build/web-build -j $(JOBS)

WEB_PORT ?= 8080
web-serve: web
	node web/serve.mjs build/web --port $(WEB_PORT) --lan

# The browser tests: Debian's Chromium driven from Node (tests/web, its packages from its lock file).
web-test: web dev
	@bash tests/web/run

# A Debian package of the release game: build/release/tiptoe_VERSION_ARCH.deb.
package: game
	@packaging/make-deb build/release

# make campaign: the planner plays every one of the first thousand generated levels and measures
# every shipped level against its floor (long).
campaign: dev
	TIPTOE_CAMPAIGN=1 ctest --preset dev -j $(JOBS) -R "GeneratedLevelsTest|LevelFloors"

clean:
	rm -rf build
