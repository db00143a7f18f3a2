# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(TOVIK_ENGINE_FLAGS -O2 CACHE STRING "Optimisation of the engine and the bake tool")
set(TOVIK_GAME_FLAGS -O2 CACHE STRING "Optimisation of the game, the server and the tools")
option(TOVIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TOVIK_DEBUG_BUILD "A developer's build, which also records the warnings meant for developers" OFF)

# Designated initialisers leave fields at their defaults on purpose. Contracted floating point would let a seed play
# differently on another machine. The standard library's stable_sort trips over one of its own deprecations.
# Warnings fail the build with the compiler that everybody uses; another compiler's own warnings are only shown.
add_compile_options(-g1 -Wall -Wextra $<$<CXX_COMPILER_ID:Clang>:-Werror> -Woverloaded-virtual
                    -Wno-missing-field-initializers -ffp-contract=off -Wno-deprecated-declarations
                    $<$<CXX_COMPILER_ID:Clang>:-Wno-potentially-evaluated-expression>)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})

if(TOVIK_DEBUG_BUILD)
  add_compile_definitions(TOVIK_DEBUG_BUILD)
endif()

if(TOVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# These settings let the cache hold precompiled headers and the files that use them. Depend mode, because otherwise a
# header changed only in comments or spacing gets its old precompiled form back.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
