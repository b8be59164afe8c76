#pragma once
// The source tree's folders the tests and benchmarks read. Their places are compiled into one small
// source the build writes (build_paths.cpp in the build folder), not into every source that names them,
// so those compile alike in every clone and one compiler cache serves all clones.
namespace kestrow_build {
const char* DataDir();      // data/
const char* TestDataDir();  // tests/data/
}  // namespace kestrow_build

#define KESTROW_DATA_DIR (::kestrow_build::DataDir())
#define KESTROW_TEST_DATA (::kestrow_build::TestDataDir())
