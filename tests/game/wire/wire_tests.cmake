# The wire tests check every message against protobuf's full runtime, built from the same schema.
set(WIRE_DIR ${PROJECT_BINARY_DIR}/wire)
set(wire_protos)
foreach(name match player_data login rewards social)
  list(APPEND wire_protos ${PROJECT_SOURCE_DIR}/src/game/wire/${name}.proto)
endforeach()
file(MAKE_DIRECTORY ${WIRE_DIR}/tests)
add_custom_command(
  OUTPUT ${WIRE_DIR}/tests/wire_oracle.cpp
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:protobuf::protoc>
          -I ${PROJECT_SOURCE_DIR}/src --plugin=protoc-gen-wire=$<TARGET_FILE:protoc-gen-wire>
          --wire_out=oracle:${WIRE_DIR}/tests ${wire_protos}
  DEPENDS ${wire_protos} protoc-gen-wire
  COMMENT "Generating the wire oracle checks"
  VERBATIM)
target_sources(game_tests PRIVATE ${WIRE_DIR}/tests/wire_oracle.cpp)
target_link_libraries(game_tests PRIVATE protobuf::libprotobuf)
target_compile_definitions(game_tests PRIVATE BRISVANE_WIRE_DESCRIPTORS="${WIRE_DIR}/wire.desc")
