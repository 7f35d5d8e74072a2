# Release builds for Windows get the compiler's part of Debian's hardening: the strong stack
# protector, fortified sources and format checks. GNU ld's RELRO and immediate binding have no
# meaning for MinGW's PE linker, which makes relocatable programs with a non-executable stack
# (ASLR, DEP) by itself. The stack protector's run-time, libssp-0.dll, ships with the game.
set(release_config "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
set(windows_hardening -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security)
add_compile_options("$<${release_config}:${windows_hardening}>")
add_link_options("$<${release_config}:-fstack-protector-strong>")
set(CIRCLE_SHOOTER_HARDENED "${release_config}")
