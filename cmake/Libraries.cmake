find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl bullet freetype2 openal libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET sqlite3 libcurl duktape)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
