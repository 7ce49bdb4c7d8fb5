# The wire messages: the generator in tools/wire_gen writes them from the five schema files, and
# they are kept here beside the schema, where the records the game is built from can be read and
# searched with the rest of its code. Each build writes them afresh into its own tree, with the
# descriptor set that serves the tests; the test wire.kept_current fails while the kept ones differ,
# and the target `wire` copies the fresh ones over them.

set(WIRE_SCHEMA match player_data login rewards social)
set(WIRE_KEPT ${CMAKE_CURRENT_LIST_DIR})
set(WIRE_DIR ${PROJECT_BINARY_DIR}/wire)
set(WIRE_DESCRIPTORS ${WIRE_DIR}/wire.desc)

set(wire_protos)
set(WIRE_FILES game/wire/messages.wire.h)
foreach(name ${WIRE_SCHEMA})
  list(APPEND wire_protos ${CMAKE_CURRENT_LIST_DIR}/${name}.proto)
  list(APPEND WIRE_FILES game/wire/${name}.wire.h game/wire/${name}.wire.cpp)
endforeach()
list(TRANSFORM WIRE_FILES PREPEND ${WIRE_DIR}/ OUTPUT_VARIABLE wire_fresh)
# What the tests' own generation and check need of it.
set(WIRE_PROTOS ${wire_protos} CACHE INTERNAL "the wire's schema files")
set(WIRE_FILES ${WIRE_FILES} CACHE INTERNAL "the wire's files, as the generator names them")
set(WIRE_DIR ${WIRE_DIR} CACHE INTERNAL "where each build writes the wire afresh")
set(WIRE_KEPT ${WIRE_KEPT} CACHE INTERNAL "where the sources keep the wire")

# The generator is built with the sanitizers too; what it leaves at exit is no concern here.
set(WIRE_PROTOC ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:protobuf::protoc>
    -I ${PROJECT_SOURCE_DIR}/src --plugin=protoc-gen-wire=$<TARGET_FILE:protoc-gen-wire>)
add_custom_command(
  OUTPUT ${wire_fresh} ${WIRE_DESCRIPTORS}
  COMMAND ${WIRE_PROTOC} --wire_out=${WIRE_DIR} --descriptor_set_out=${WIRE_DESCRIPTORS}
          --include_imports ${wire_protos}
  DEPENDS ${wire_protos} protoc-gen-wire
  COMMENT "Generating the wire messages"
  VERBATIM)
add_custom_target(wire_fresh ALL DEPENDS ${wire_fresh} ${WIRE_DESCRIPTORS})
add_custom_target(
  wire
  COMMAND ${CMAKE_COMMAND} -E copy ${wire_fresh} ${WIRE_KEPT}
  DEPENDS wire_fresh
  COMMENT "Keeping the fresh wire messages in the sources"
  VERBATIM)

# The game's sources take the kept ones in with the rest.
target_link_libraries(game PRIVATE protobuf::libprotobuf-lite)
