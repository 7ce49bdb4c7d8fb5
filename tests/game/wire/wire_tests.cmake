# The wire tests check every message against protobuf's full runtime, built from the same schema.
file(MAKE_DIRECTORY ${WIRE_DIR}/tests)
add_custom_command(
  OUTPUT ${WIRE_DIR}/tests/wire_oracle.cpp
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:protobuf::protoc>
          -I ${PROJECT_SOURCE_DIR}/src --plugin=protoc-gen-wire=$<TARGET_FILE:protoc-gen-wire>
          --wire_out=oracle:${WIRE_DIR}/tests ${WIRE_PROTOS}
  DEPENDS ${WIRE_PROTOS} protoc-gen-wire
  COMMENT "Generating the wire oracle checks"
  VERBATIM)
target_sources(game_tests PRIVATE ${WIRE_DIR}/tests/wire_oracle.cpp)
target_link_libraries(game_tests PRIVATE protobuf::libprotobuf)
target_compile_definitions(game_tests PRIVATE BRISVANE_WIRE_DESCRIPTORS="${WIRE_DIR}/wire.desc")

# The messages kept in the sources are those the generator writes from the schema as it stands.
add_test(NAME wire.kept_current
         COMMAND bash -c "for f in \"\${@:3}\"; do cmp -s \"$1/$f\" \"$2/$(basename \"$f\")\" || \
                 { echo \"$f is not what the schema makes: build the target wire\"; exit 1; }; done"
                 _ ${WIRE_DIR} ${WIRE_KEPT} ${WIRE_FILES})
add_dependencies(game_tests wire_fresh)
