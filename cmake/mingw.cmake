# Cross-builds with Debian's MinGW-w64 for MINGW_PROCESSOR, into one file that needs no installer.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_PROCESSOR})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_PROCESSOR)

# Debian has a compiler for each thread model, and scripts/common.sh chooses. Others have just one.
set(compiler ${MINGW_PROCESSOR}-w64-mingw32-g++)
find_program(CMAKE_CXX_COMPILER NAMES ${compiler}-$ENV{MINGW_THREADS} ${compiler} REQUIRED)
set(CMAKE_RC_COMPILER ${MINGW_PROCESSOR}-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s -Wl,--gc-sections")
