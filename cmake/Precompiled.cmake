# Most of a source file's compile time goes on its headers. Only the release build precompiles them, so that the
# other builds still find a missing include.
set(standard_headers <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <vector>)

# Without these two, ccache keeps nothing that uses a precompiled header.
if(CCACHE AND CMAKE_BUILD_TYPE STREQUAL "Release")
  list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros)
endif()

# Precompiles the standard headers for `target`, and those that the further arguments name.
function(precompile_headers target)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_precompile_headers(${target} PRIVATE ${standard_headers} ${ARGN})
  endif()
endfunction()
