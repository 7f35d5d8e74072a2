# The manifest a plain install keeps of what it wrote: the files with their checksums and the
# folders it made, in the build folder, one manifest per prefix. Included by the install script;
# an install staged with DESTDIR or run by cpack (which does not run it as a script) keeps none,
# since its files do not stay in the prefix.
cmake_policy(VERSION 3.25)

function(circle_shooter_plain_install result)
  if(DEFINED CMAKE_SCRIPT_MODE_FILE AND "$ENV{DESTDIR}" STREQUAL "")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The prefix `prefix` as an absolute path without a slash at the end.
function(circle_shooter_absolute_prefix prefix result)
  cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")
  set(${result} "${prefix}" PARENT_SCOPE)
endfunction()

# The manifest of the absolute prefix `prefix` in the folder `manifests`.
function(circle_shooter_manifest_of manifests prefix result)
  string(MD5 key "${prefix}")
  set(${result} "${manifests}/${key}.txt" PARENT_SCOPE)
endfunction()

# Before the first file is installed: the folders of `folders` (relative to the prefix or
# absolute) that do not exist yet, with their parents that do not either.
function(circle_shooter_note_missing_folders folders)
  circle_shooter_absolute_prefix("${CMAKE_INSTALL_PREFIX}" prefix)
  set(missing)
  foreach(folder IN LISTS folders)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${prefix}" NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
    # Up to the first folder that exists; the root always does.
    while(NOT EXISTS "${folder}")
      list(APPEND missing "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES missing)
  set(circle_shooter_missing_folders "${missing}" PARENT_SCOPE)
endfunction()

# After the last file: the files this install wrote, and the folders it made together with those
# an earlier install to the prefix made, as long as they are there.
function(circle_shooter_write_manifest manifests)
  circle_shooter_absolute_prefix("${CMAKE_INSTALL_PREFIX}" prefix)
  circle_shooter_manifest_of("${manifests}" "${prefix}" manifest)
  set(made ${circle_shooter_missing_folders})
  if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" earlier REGEX "^folder ")
    list(TRANSFORM earlier REPLACE "^folder " "")
    list(APPEND made ${earlier})
  endif()
  set(text "prefix ${prefix}\n")
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(ABSOLUTE_PATH file NORMALIZE)
    file(SHA256 "${file}" checksum)
    string(APPEND text "file ${checksum} ${file}\n")
  endforeach()
  list(REMOVE_DUPLICATES made)
  foreach(folder IN LISTS made)
    if(IS_DIRECTORY "${folder}")
      string(APPEND text "folder ${folder}\n")
    endif()
  endforeach()
  file(WRITE "${manifest}" "${text}")
endfunction()
