# Sets `result` to the C++ sources below the given folders.
function(glob_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles a target's sources folder by folder, a few to a unit. Most of a file's compile time goes to the headers and
# templates that it shares with its neighbours; the price is that file-local names must be unique within a folder.
function(compile_by_folder target)
  if(NOT VELLUMARK_COMPILE_BY_FOLDER)
    return()
  endif()
  set(files_to_a_unit 8)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    cmake_path(GET folder PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} folder)
    list(APPEND in_${folder} ${source})
    list(LENGTH in_${folder} count)
    math(EXPR unit "(${count} - 1) / ${files_to_a_unit}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${unit})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # Included this way, sources look like headers to the compiler.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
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
  compile_by_folder(${name})
endfunction()
