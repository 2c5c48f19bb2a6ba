# The layers of the source tree, as targets.

# The library headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# add_layer(NAME FOLDERS folder... [EXCLUDE folder...] [USES layer...] [LIBRARIES library...])
#
# A static library of all sources in the folders but those below EXCLUDE, which belong to another layer. Its include
# path holds links to its own folders (a folder deeper in src/ keeps its path there, as printer/tools) and to those of
# the layers that it uses, and to nothing else, so an include that points the wrong way does not build.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;EXCLUDE;USES;LIBRARIES" ${ARGN})
  set(links ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${links})
  set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(path ${folder} ABSOLUTE)
    get_filename_component(leaf ${folder} NAME)
    file(RELATIVE_PATH below_src ${PROJECT_SOURCE_DIR}/src ${path})
    if(below_src MATCHES "^[^.].*/")
      set(leaf ${below_src})
      get_filename_component(above ${links}/${leaf} DIRECTORY)
      file(MAKE_DIRECTORY ${above})
    endif()
    file(CREATE_LINK ${path} ${links}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    foreach(excluded IN LISTS LAYER_EXCLUDE)
      get_filename_component(excluded ${excluded} ABSOLUTE)
      list(FILTER found EXCLUDE REGEX "^${excluded}/")
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${links})
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(NAME SOURCES file... USES target...)
function(add_program name)
  cmake_parse_arguments(PROGRAM "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${PROGRAM_SOURCES})
  target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
