# Lets `target`, and whatever links it, include "<folder>/..." from src/ and nothing else from there, so that
# an include against the direction of the layers fails to build.
function(expose_layer target folder)
  set(root "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# Sets `variable` to every source file below `folder`.
function(sources_in variable folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp")
  set(${variable} ${files} PARENT_SCOPE)
endfunction()
