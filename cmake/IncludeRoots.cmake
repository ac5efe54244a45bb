# --- include roots ------------------------------------------------------------------------------
# Includes are spelt from the source root ("engine/core/Ref.h", "game/…", "platform/sdl/…"), but no
# library gets the whole of src/ on its include path: each publishes a folder of its own in the build
# tree that holds only its sources (a symlink named as includes spell it), and a library sees the
# roots of what it links. So the engine cannot reach game/, platform/ or app/, nor the game SDL or
# app/; a wrong include fails to compile. tools/layers/check_includes.py (a test) states the rules.
function(paw_include_root target)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  foreach(folder ${ARGN})
    string(REGEX REPLACE "^src/" "" spelt "${folder}")
    get_filename_component(parent "${root}/${spelt}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${spelt}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
