find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)

# Libraries that any floor may use.
pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET fmt pugixml re2 libcrypto)
# Libraries of the platform: only the engine and the host see these.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 libwebp freetype2 harfbuzz sqlite3 libcurl libzip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

link_libraries(Threads::Threads PkgConfig::COMMON)
target_link_libraries(precompiled PRIVATE PkgConfig::COMMON)

# The compiler defines these feature macros by itself; repeating them would void the precompiled headers.
get_target_property(platform_flags PkgConfig::PLATFORM INTERFACE_COMPILE_OPTIONS)
list(FILTER platform_flags EXCLUDE REGEX "_SOURCE|_REENTRANT")
set_target_properties(PkgConfig::PLATFORM PROPERTIES INTERFACE_COMPILE_OPTIONS "${platform_flags}")
