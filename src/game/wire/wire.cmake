# The wire messages: protoc runs the generator in tools/wire_gen over the five schema files, and the
# game compiles what it writes. The descriptor set beside them serves the tests.

set(WIRE_SCHEMA match player_data login rewards social)
set(WIRE_DIR ${PROJECT_BINARY_DIR}/wire)
set(WIRE_DESCRIPTORS ${WIRE_DIR}/wire.desc)

set(wire_protos)
set(wire_outputs ${WIRE_DIR}/game/wire/messages.wire.h)
foreach(name ${WIRE_SCHEMA})
  list(APPEND wire_protos ${CMAKE_CURRENT_LIST_DIR}/${name}.proto)
  list(APPEND wire_outputs ${WIRE_DIR}/game/wire/${name}.wire.h ${WIRE_DIR}/game/wire/${name}.wire.cpp)
endforeach()

# The generator is built with the sanitizers too; what it leaves at exit is no concern here.
set(WIRE_PROTOC ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:protobuf::protoc>
    -I ${PROJECT_SOURCE_DIR}/src --plugin=protoc-gen-wire=$<TARGET_FILE:protoc-gen-wire>)
add_custom_command(
  OUTPUT ${wire_outputs} ${WIRE_DESCRIPTORS}
  COMMAND ${WIRE_PROTOC} --wire_out=${WIRE_DIR} --descriptor_set_out=${WIRE_DESCRIPTORS}
          --include_imports ${wire_protos}
  DEPENDS ${wire_protos} protoc-gen-wire
  COMMENT "Generating the wire messages"
  VERBATIM)

list(FILTER wire_outputs INCLUDE REGEX "\\.cpp$")
set(WIRE_SOURCES ${wire_outputs})
target_sources(game PRIVATE ${WIRE_SOURCES})
target_include_directories(game PUBLIC ${WIRE_DIR})
target_link_libraries(game PRIVATE protobuf::libprotobuf-lite)
