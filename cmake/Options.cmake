option(TUMBLEWICK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TUMBLEWICK_TESTS "Build the tests, the benchmark and the library that a Java app loads" ON)
option(TUMBLEWICK_FUZZ "Build the fuzz targets instead of the desktop game; needs clang and TUMBLEWICK_SANITIZE" OFF)
set(TUMBLEWICK_ASSET_DIR "${PROJECT_BINARY_DIR}/assets" CACHE PATH "Where the built assets go")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# No fused multiply-adds: a walkthrough must play out the same in every build.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
# GCC 12 sees overlaps in plain string sums.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(TUMBLEWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TUMBLEWICK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT TUMBLEWICK_SANITIZE)
    message(FATAL_ERROR "The fuzz targets need clang and TUMBLEWICK_SANITIZE: use the fuzz preset")
  endif()
  # Coverage for everything; only the targets themselves link libFuzzer's main().
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
