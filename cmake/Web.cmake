# The browser build (emscripten): the engine, the game and the app's web entry point as one
# WebAssembly module, with the content preloaded into its file system, written to build/web/ next
# to the page. Debian's emscripten has no SDL port offline and no packages of its own, so the web
# platform layer is ours (src/platform/web/, web/) and the header-only libraries the code uses
# (nlohmann-json, fmt in its header-only form, CLI11) come from the host's /usr/include.

set(PAW_WEB_SITE "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page, the module and its data go")
set(PAW_WEB_GENERATED "${CMAKE_SOURCE_DIR}/build/release/generated" CACHE PATH
    "The pictures and sounds the native build made (./dev web builds them first)")
set(PAW_FONT_DIR "/usr/share/fonts/truetype/dejavu")

# Only these folders of the host's headers: the rest of /usr/include is the host's C library.
set(PAW_WEB_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
foreach(folder nlohmann fmt CLI)
  file(MAKE_DIRECTORY "${PAW_WEB_HOST_HEADERS}")
  file(CREATE_LINK "/usr/include/${folder}" "${PAW_WEB_HOST_HEADERS}/${folder}" SYMBOLIC)
endforeach()

set(PAW_WEB_FLAGS -pthread -fexceptions)
add_compile_options(${PAW_WEB_FLAGS})
# clang 14 takes coroutines only from <experimental/coroutine> (engine/sched/Coro.h) and warns
# that a later release drops it.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_definitions(FMT_HEADER_ONLY)
include_directories(SYSTEM "${PAW_WEB_HOST_HEADERS}")

include(cmake/IncludeRoots.cmake)

file(GLOB_RECURSE PAW_ENGINE_SOURCES CONFIGURE_DEPENDS src/engine/*.cpp)
list(FILTER PAW_ENGINE_SOURCES EXCLUDE REGEX ".*/net/Curl[^/]*\\.cpp$")  # the desktop's HTTP
add_library(pawengine STATIC ${PAW_ENGINE_SOURCES})
paw_include_root(pawengine src/engine)
target_compile_definitions(pawengine PRIVATE
  PAW_DEFAULT_CONTENT_DIR="/content"
  PAW_DEFAULT_GENERATED_DIR="/generated"
  PAW_VERSION="${PROJECT_VERSION}")

file(GLOB_RECURSE PAW_GAME_SOURCES CONFIGURE_DEPENDS src/game/*.cpp)
add_library(pawgame STATIC ${PAW_GAME_SOURCES})
paw_include_root(pawgame src/game)
target_link_libraries(pawgame PUBLIC pawengine)

file(GLOB_RECURSE PAW_WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_library(pawweb STATIC ${PAW_WEB_SOURCES})
paw_include_root(pawweb src/platform/web)
target_link_libraries(pawweb PUBLIC pawengine)

# The app without the desktop's parts: its SDL and libcurl backends, the collector (a developers'
# server) and the command line's main.
file(GLOB_RECURSE PAW_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER PAW_APP_SOURCES EXCLUDE REGEX ".*/app/(main|Backends)\\.cpp$")
list(FILTER PAW_APP_SOURCES EXCLUDE REGEX ".*/app/(collector|web)/.*")
add_library(pawapp STATIC ${PAW_APP_SOURCES} src/app/web/WebBackends.cpp)
paw_include_root(pawapp src/app)
target_link_libraries(pawapp PUBLIC pawgame pawengine pawweb)

add_executable(pawmporium src/app/web/WebMain.cpp)
target_link_libraries(pawmporium PRIVATE pawapp)
set_target_properties(pawmporium PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PAW_WEB_SITE}" SUFFIX ".js")
set(PAW_WEB_EXPORTS _main _malloc _free _paw_pointer _paw_wheel _paw_console _paw_pause _paw_frame_work_ms)
string(REPLACE ";" "," PAW_WEB_EXPORTS "${PAW_WEB_EXPORTS}")
target_link_options(pawmporium PRIVATE
  ${PAW_WEB_FLAGS}
  "SHELL:-s PTHREAD_POOL_SIZE=8"
  "SHELL:-s ALLOW_MEMORY_GROWTH=0"
  "SHELL:-s INITIAL_MEMORY=268435456"
  "SHELL:-s TOTAL_STACK=1048576"
  "SHELL:-s FETCH=1"
  "SHELL:-s ENVIRONMENT=web,worker"
  "SHELL:-s EXPORTED_FUNCTIONS=${PAW_WEB_EXPORTS}"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=FS,IDBFS,UTF8ToString,stringToNewUTF8,addRunDependency,removeRunDependency"
  "SHELL:-lidbfs.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${PAW_WEB_GENERATED}@/generated")
set_property(TARGET pawmporium APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/library.js")
# The linker's JavaScript passes need acorn, which Debian keeps among its node modules (node-acorn);
# a node that is not Debian's own does not look there.
set_property(TARGET pawmporium PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The page, its script, the site's deployment settings (the content's, naming no service, for the
# host to edit) and the two faces of the font, next to the module.
add_custom_command(TARGET pawmporium POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory "${PAW_WEB_SITE}/fonts"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/web/index.html" "${CMAKE_SOURCE_DIR}/web/paw.js"
          "${CMAKE_SOURCE_DIR}/content/deploy.json" "${PAW_WEB_SITE}/"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PAW_FONT_DIR}/DejaVuSans.ttf" "${PAW_FONT_DIR}/DejaVuSans-Bold.ttf"
          "${PAW_WEB_SITE}/fonts/")
