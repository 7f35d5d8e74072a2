# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix-thread compilers).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and packages come only from the MinGW tree and the prefixes built for Windows (Qt,
# GoogleTest), never from the host; programs (moc, lrelease) come from the host.
set(CIRCLE_SHOOTER_WINDOWS_PREFIXES "" CACHE STRING "Prefixes of libraries built for Windows")
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CIRCLE_SHOOTER_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CIRCLE_SHOOTER_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
