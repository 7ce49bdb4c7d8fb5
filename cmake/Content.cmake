# The executables find their content beside them: content/ is the source folder itself, so an edit
# needs no build, and generated/ holds what the tools make from it.

set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

file(MAKE_DIRECTORY ${GENERATED_DIR})
file(CREATE_LINK ${CONTENT_DIR} ${PROJECT_BINARY_DIR}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/content ${PROJECT_BINARY_DIR}/test-content SYMBOLIC)

# Every generator's target is a dependency of this one.
add_custom_target(generated_content ALL)
