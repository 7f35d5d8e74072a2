# CIRCLE_SHOOTER_WERROR, whether compiler warnings are errors: a cache setting of the build folder
# that follows the environment's CI, read as a boolean (true, 1, yes, on; false, 0, no, off or
# unset), at the first configure and whenever CI has changed since the last one; between two
# changes, a value given with -D stays.
set(ci_wants_werror OFF)
if("$ENV{CI}")
  set(ci_wants_werror ON)
endif()
set(werror_help "Treat compiler warnings as errors (follows CI=true; -D sets it until CI changes)")
if(NOT DEFINED CACHE{CIRCLE_SHOOTER_WERROR_CI})
  set(CIRCLE_SHOOTER_WERROR ${ci_wants_werror} CACHE BOOL "${werror_help}")
elseif(NOT ci_wants_werror STREQUAL "$CACHE{CIRCLE_SHOOTER_WERROR_CI}")
  set(CIRCLE_SHOOTER_WERROR ${ci_wants_werror} CACHE BOOL "${werror_help}" FORCE)
endif()
set(CIRCLE_SHOOTER_WERROR_CI ${ci_wants_werror} CACHE INTERNAL "CI's wish at the last configure")
