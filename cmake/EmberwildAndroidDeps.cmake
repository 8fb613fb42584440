# Android has no distribution packages. This file makes, from source trees, the same targets the
# Linux build finds among Debian's packages, so every CMakeLists.txt of the game is the same on
# both. The trees live under EMBERWILD_ANDROID_DEPS (android/app/jni, SDL's layout); which version
# goes where is in docs/ANDROID.md.
#
#   Linux (Debian package)         Android (built here)                 target
#   libsdl2-dev                    SDL2 2.30.11, libSDL2.so              SDL2::SDL2
#   libsdl2-mixer-dev              SDL2_mixer 2.8.0, libSDL2_mixer.so    PkgConfig::SDL2_MIXER
#   libimgui-dev                   Dear ImGui v1.86 + its GLES3 backend  PkgConfig::IMGUI
#   libstb-dev                     stb 8b5f1f3 (Debian's snapshot)       PkgConfig::STB
#   libbullet-dev                  Bullet 3.24, collision + LinearMath   ew_bullet
#   librecast-dev                  recastnavigation e75adf8              ew_recast
#   libsqlite3-dev                 SQLite 3.40.1 amalgamation            SQLite::SQLite3
#   nlohmann-json3-dev             nlohmann/json v3.11.2 (headers)       nlohmann_json::nlohmann_json
#   libglm-dev                     GLM 0.9.9.8 (headers)                 glm::glm
#   libssl-dev (SHA-256)           mbedTLS 3.6.7, its crypto library     MbedTLS::mbedcrypto
#   libgl-dev                      the NDK's GLESv3                      OpenGL::GL
set(EMBERWILD_ANDROID_DEPS "${PROJECT_SOURCE_DIR}/android/app/jni" CACHE PATH
    "Folder holding the Android build's library sources (see docs/ANDROID.md)")
set(ew_deps ${EMBERWILD_ANDROID_DEPS})
set(ew_deps_build ${PROJECT_BINARY_DIR}/deps)

function(ew_android_dep folder file what)
  if(NOT EXISTS ${ew_deps}/${folder}/${file})
    message(FATAL_ERROR "${what} is missing: put its sources at ${ew_deps}/${folder} "
                        "(${ew_deps}/${folder}/${file} not found; see docs/ANDROID.md)")
  endif()
endfunction()

# Third-party code builds with its own warnings, never the game's -Werror.
function(ew_android_quiet target)
  target_compile_options(${target} PRIVATE -w)
endfunction()

# SDL2 and SDL2_mixer: shared libraries, loaded by the activity before libmain.so. The mixer only
# plays the game's synthesised PCM, so no codec (and none of their sources) is built.
if(NOT TARGET SDL2::SDL2)
  ew_android_dep(SDL include/SDL.h "SDL2")
  set(SDL_SHARED ON CACHE BOOL "" FORCE)
  set(SDL_STATIC OFF CACHE BOOL "" FORCE)
  set(SDL_TEST_LIBRARY OFF CACHE BOOL "" FORCE)
  set(SDL_TESTS OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ew_deps}/SDL ${ew_deps_build}/SDL)
  if(TARGET SDL2 AND NOT TARGET SDL2::SDL2)
    add_library(SDL2::SDL2 ALIAS SDL2)
  endif()
endif()
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  ew_android_dep(SDL_mixer include/SDL_mixer.h "SDL2_mixer")
  foreach(codec CMD FLAC GME MIDI MOD MP3 OPUS WAVPACK SAMPLES INSTALL DEPS_SHARED)
    set(SDL2MIXER_${codec} OFF CACHE BOOL "" FORCE)
  endforeach()
  set(SDL2MIXER_VORBIS OFF CACHE STRING "" FORCE)
  set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
  add_subdirectory(${ew_deps}/SDL_mixer ${ew_deps_build}/SDL_mixer)
  if(TARGET SDL2_mixer AND NOT TARGET SDL2_mixer::SDL2_mixer)
    add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer)
  endif()
endif()
add_library(ew_android_sdl_mixer INTERFACE)
target_link_libraries(ew_android_sdl_mixer INTERFACE SDL2_mixer::SDL2_mixer)
add_library(PkgConfig::SDL2_MIXER ALIAS ew_android_sdl_mixer)

# OpenGL ES 3.0 from the NDK; the renderer's shaders are written for it too.
add_library(ew_android_gles INTERFACE)
target_link_libraries(ew_android_gles INTERFACE GLESv3)
add_library(OpenGL::GL ALIAS ew_android_gles)

# Dear ImGui at Debian 12's version, with the OpenGL ES 3 flavour of its GL backend.
ew_android_dep(imgui imgui.h "Dear ImGui")
set(ew_imgui ${ew_deps}/imgui)
add_library(ew_android_imgui STATIC
  ${ew_imgui}/imgui.cpp ${ew_imgui}/imgui_draw.cpp ${ew_imgui}/imgui_tables.cpp
  ${ew_imgui}/imgui_widgets.cpp ${ew_imgui}/backends/imgui_impl_opengl3.cpp)
target_include_directories(ew_android_imgui SYSTEM PUBLIC ${ew_imgui})
target_compile_definitions(ew_android_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_link_libraries(ew_android_imgui PUBLIC ew_android_gles)
ew_android_quiet(ew_android_imgui)
add_library(PkgConfig::IMGUI ALIAS ew_android_imgui)

# stb: the game includes <stb/NAME.h> as Debian installs them; Debian's libstb holds the
# implementations, compiled here once.
ew_android_dep(stb stb_image_write.h "stb")
set(ew_stb_include ${ew_deps_build}/stb-include)
foreach(header stb_image.h stb_image_write.h stb_truetype.h)
  file(WRITE ${ew_stb_include}/stb/${header} "#include \"${ew_deps}/stb/${header}\"\n")
endforeach()
file(WRITE ${ew_deps_build}/stb_implementation.c
     "#define STB_IMAGE_IMPLEMENTATION\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n"
     "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_image.h>\n"
     "#include <stb/stb_image_write.h>\n#include <stb/stb_truetype.h>\n")
add_library(ew_android_stb STATIC ${ew_deps_build}/stb_implementation.c)
target_include_directories(ew_android_stb SYSTEM PUBLIC ${ew_stb_include})
ew_android_quiet(ew_android_stb)
add_library(PkgConfig::STB ALIAS ew_android_stb)

# Bullet: the game uses its collision world only (LinearMath and BulletCollision).
ew_android_dep(bullet3 src/btBulletCollisionCommon.h "Bullet")
file(GLOB_RECURSE ew_bullet_sources CONFIGURE_DEPENDS
     ${ew_deps}/bullet3/src/LinearMath/*.cpp ${ew_deps}/bullet3/src/BulletCollision/*.cpp)
add_library(ew_android_bullet STATIC ${ew_bullet_sources})
target_include_directories(ew_android_bullet SYSTEM PUBLIC ${ew_deps}/bullet3/src)
ew_android_quiet(ew_android_bullet)
add_library(ew_bullet INTERFACE)
target_link_libraries(ew_bullet INTERFACE ew_android_bullet)

# Recast, Detour and DetourCrowd at Debian's commit: the navigation mesh's build, its queries and
# the crowd. The game includes their headers by bare name, as Debian's folder gives them.
ew_android_dep(recastnavigation Recast/Include/Recast.h "Recast and Detour")
set(ew_recast_root ${ew_deps}/recastnavigation)
file(GLOB ew_recast_sources CONFIGURE_DEPENDS ${ew_recast_root}/Recast/Source/*.cpp
     ${ew_recast_root}/Detour/Source/*.cpp ${ew_recast_root}/DetourCrowd/Source/*.cpp)
add_library(ew_android_recast STATIC ${ew_recast_sources})
target_include_directories(ew_android_recast SYSTEM PUBLIC ${ew_recast_root}/Recast/Include
                           ${ew_recast_root}/Detour/Include ${ew_recast_root}/DetourCrowd/Include)
ew_android_quiet(ew_android_recast)
add_library(ew_recast INTERFACE)
target_link_libraries(ew_recast INTERFACE ew_android_recast)

# SQLite: temporary tables in memory, since an app has no shared temporary folder.
ew_android_dep(sqlite sqlite3.c "the SQLite amalgamation")
add_library(ew_android_sqlite STATIC ${ew_deps}/sqlite/sqlite3.c)
target_include_directories(ew_android_sqlite SYSTEM PUBLIC ${ew_deps}/sqlite)
target_compile_definitions(ew_android_sqlite PRIVATE SQLITE_TEMP_STORE=3 SQLITE_DQS=0
                                                     SQLITE_OMIT_LOAD_EXTENSION)
ew_android_quiet(ew_android_sqlite)
add_library(SQLite::SQLite3 ALIAS ew_android_sqlite)

# Header-only libraries.
ew_android_dep(json include/nlohmann/json.hpp "nlohmann/json")
add_library(ew_android_json INTERFACE)
target_include_directories(ew_android_json SYSTEM INTERFACE ${ew_deps}/json/include)
add_library(nlohmann_json::nlohmann_json ALIAS ew_android_json)
ew_android_dep(glm glm/glm.hpp "GLM")
add_library(ew_android_glm INTERFACE)
target_include_directories(ew_android_glm SYSTEM INTERFACE ${ew_deps}/glm)
add_library(glm::glm ALIAS ew_android_glm)

# SHA-256 for the save file's digest (platform/sha256_mbedtls.cpp): the release tarball carries
# its generated files, so no Python is needed.
ew_android_dep(mbedtls include/mbedtls/sha256.h "mbedTLS")
set(ENABLE_PROGRAMS OFF CACHE BOOL "" FORCE)
set(ENABLE_TESTING OFF CACHE BOOL "" FORCE)
set(GEN_FILES OFF CACHE BOOL "" FORCE)
set(MBEDTLS_FATAL_WARNINGS OFF CACHE BOOL "" FORCE)
set(USE_SHARED_MBEDTLS_LIBRARY OFF CACHE BOOL "" FORCE)
set(USE_STATIC_MBEDTLS_LIBRARY ON CACHE BOOL "" FORCE)
set(DISABLE_PACKAGE_CONFIG_AND_INSTALL ON CACHE BOOL "" FORCE)
add_subdirectory(${ew_deps}/mbedtls ${ew_deps_build}/mbedtls EXCLUDE_FROM_ALL)
