# The folder for a teacher: the program, the applause, and the pictures' credit with their licence.
file(READ assets/credits.txt credits)
file(READ /usr/share/common-licenses/GPL-2 licence)
file(CONFIGURE OUTPUT Credits.txt CONTENT "@credits@\n@licence@" @ONLY NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS assets/credits.txt)

install(TARGETS Tavorin DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/applause.wav ${PROJECT_BINARY_DIR}/Credits.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Tavorin)
include(CPack)
