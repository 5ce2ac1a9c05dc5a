# Stops the build at an #include in src/ that names its header by a path that climbs (".." in it) or starts at the
# root. The compiler looks for a quoted include first beside the including file, where no target's include path
# applies, so "../cards/lookup_sheet.h" would reach another folder's header from anywhere; and a climb out of an
# include folder reaches the whole tree. Every other header is found by its folder's name on the include path
# ("cards/lookup_sheet.h"), which has only the folders that the target may use, or beside the file, in its own folder.
#
#   cmake -DSOURCE_FOLDER=<src> -DSTAMP=<file> -P CheckIncludes.cmake
file(GLOB_RECURSE files RELATIVE ${SOURCE_FOLDER} ${SOURCE_FOLDER}/*.h ${SOURCE_FOLDER}/*.cpp ${SOURCE_FOLDER}/*.in)
set(found "")
foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_FOLDER}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include IN LISTS includes)
        if(include MATCHES "[\"<](/|([^\">]*/)?\\.\\./)")
            string(STRIP "${include}" include)
            string(APPEND found "\n  src/${file}: ${include}")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "A header is named by its folder, as in \"cards/lookup_sheet.h\", and a folder includes only "
        "what its target may use (cmake/Folders.cmake). These climb out of the include path:${found}")
endif()
file(TOUCH ${STAMP})
