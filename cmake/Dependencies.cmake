# Libraries, all from the system: packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

foreach(library freetype2 glesv2 libcurl liblzma libpng openal pugixml sdl2 sqlite3 stb tinygltf)
  pkg_check_modules(${library} REQUIRED IMPORTED_TARGET GLOBAL QUIET ${library})
endforeach()

# Wire messages: the game uses the lite runtime's coded streams, the generator libprotoc, and the
# tests the full runtime as an oracle.
find_package(Protobuf REQUIRED)
