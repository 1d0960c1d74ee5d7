# Sets `result` to the C++ sources below the given folders.
function(glob_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_floor(name FOLDERS a b ABOVE lower...)
#
# A floor's include path holds links to its own folders and to those of the floors under it, and nothing
# else, so an include that points upward does not compile.
function(add_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 FLOOR "" "" "FOLDERS;ABOVE")
  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  foreach(folder IN LISTS FLOOR_FOLDERS)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${folder} SYMBOLIC)
  endforeach()

  glob_sources(sources ${FLOOR_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} PUBLIC ${FLOOR_ABOVE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
