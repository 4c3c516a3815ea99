# Lays the shipped content folders beside the program in the build tree without ever overwriting
# what the user changed there: a file is copied when it is missing, or when it still equals the
# copy shipped last time (so the user has not touched it) and the shipped file has changed since.
#
#   cmake -DSOURCE=<content> -DDEST=<program folder> -DSHIPPED=<record of the last copy> -P CopyContent.cmake

file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(rel IN LISTS files)
  set(src "${SOURCE}/${rel}")
  set(dst "${DEST}/${rel}")
  set(last "${SHIPPED}/${rel}")
  if(NOT EXISTS "${dst}")
    set(copy TRUE)
  elseif(EXISTS "${last}")
    file(SHA256 "${dst}" dst_hash)
    file(SHA256 "${last}" last_hash)
    file(SHA256 "${src}" src_hash)
    if(dst_hash STREQUAL last_hash AND NOT src_hash STREQUAL last_hash)
      set(copy TRUE)
    else()
      set(copy FALSE)
    endif()
  else()
    set(copy FALSE)
  endif()
  if(copy)
    get_filename_component(dir "${dst}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${src}" "${dst}")
  endif()
  get_filename_component(lastdir "${last}" DIRECTORY)
  file(MAKE_DIRECTORY "${lastdir}")
  file(COPY_FILE "${src}" "${last}" ONLY_IF_DIFFERENT)
endforeach()
# Saved readings go here; the folder ships empty, which git does not keep.
file(MAKE_DIRECTORY "${DEST}/legung")
