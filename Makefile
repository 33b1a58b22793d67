# make run: install, build, start Caldrivo on the embedded demo database.
# make test: install, build, run every test with CTest (the level check among them).
# make niveis: the level check of the includes alone, without a build.
BUILD ?= build
TESTBUILD ?= build-test
JOBS ?= $(shell nproc)
# The test build compiles each library and test program in a few large units; UNITY=OFF compiles file by file.
UNITY ?= ON
CMAKE_FLAGS ?=

.PHONY: run test deps build build-test clean niveis

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVAN_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-caldrivo $(BUILD)

build-test: deps
	@cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERVAN_SANITIZE=ON -DCMAKE_UNITY_BUILD=$(UNITY) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(TESTBUILD) -j $(JOBS)

test: build-test
	@bash scripts/run-tests $(TESTBUILD) $(JOBS)

niveis:
	@python3 scripts/verificar-niveis

clean:
	rm -rf $(BUILD) $(TESTBUILD)
