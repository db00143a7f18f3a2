# The bake tool, and the target that bakes assets/ into <build>/assets, where the programs look for it.
glob_sources(bake_sources tools/bake)
# It reads levels and packs with the game's own code, but links no more of the game, so that it is seldom rebuilt.
add_executable(tovik-bake tools/bake/main.cpp ${bake_sources} src/engine/storage/cipher.cpp src/engine/text/encoding.cpp
  src/rules/level/level_document.cpp src/rules/level/level_source.cpp src/rules/level/tiled_editor_id.cpp
  src/engine/solid/face.cpp src/engine/solid/face_tree.cpp src/engine/solid/mesh.cpp
  src/idle/packs/pack.cpp src/idle/packs/pack_statement.cpp)
target_compile_options(tovik-bake PRIVATE -O2)
target_precompile_headers(tovik-bake PRIVATE <engine/core/standard.h>)
target_link_libraries(tovik-bake PRIVATE core PkgConfig::CORE PkgConfig::BAKE)

# Runs with every build: the tool itself sees at once whether any source has changed.
add_custom_target(assets ALL
  COMMAND tovik-bake build ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
  COMMENT "Baking assets" VERBATIM)
