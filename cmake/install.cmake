# The game finds its files beside the program, so all go into one folder, and bin/ holds a link to it.
set(home lib/vellumark)
install(TARGETS vellumark DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets ${PROJECT_BINARY_DIR}/cdn DESTINATION ${home})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
file(CREATE_LINK ../${home}/vellumark ${PROJECT_BINARY_DIR}/links/vellumark SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/links/vellumark DESTINATION bin)
