# One target per source folder, which can include only its own headers and those of the targets that it USES.
#
# No target has src/ on its include path. Each gets a directory of its own under the build tree that holds a single
# link to its folder, so an #include that breaks the layering does not compile.
#
#   add_folder(<target> <folder under src/> <OBJECT|STATIC|INTERFACE> [USES <targets>...] [HIDES <targets>...])
#
# What a folder USES is passed on to its users; what it HIDES only its own sources see.
function(add_folder target folder kind)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "USES;HIDES")

    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)

    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources OR kind STREQUAL "INTERFACE")
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${include_root})
        target_link_libraries(${target} INTERFACE ${arg_USES})
    else()
        add_library(${target} ${kind} ${sources})
        target_include_directories(${target} PUBLIC ${include_root})
        target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    endif()
endfunction()

# Checks, whenever a source of src/ changes, that none of them names a header by a path around the include path.
function(check_include_paths)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
        ${PROJECT_SOURCE_DIR}/src/*.in)
    set(stamp ${PROJECT_BINARY_DIR}/include/paths-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_FOLDER=${PROJECT_SOURCE_DIR}/src -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking that every #include of src/ goes by the include path")
    add_custom_target(include_paths ALL DEPENDS ${stamp})
endfunction()

# Qt's headers lie in one folder, a folder for each module, and every Qt target puts that common folder on the include
# path: through it, <QtWidgets/QMessageBox> would compile in a folder that links no widgets. So each module's folder
# gets a folder of its own under the build tree that holds only a link to it, and the Qt targets of the calling
# directory name those in place of the common one. Call it after each find_package(Qt6).
function(give_qt_modules_folders_of_their_own)
    get_target_property(core_folders Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER core_folders INCLUDE REGEX "/QtCore$")
    list(GET core_folders 0 core_folder)  # Qt's own, which comes before the one given here
    cmake_path(GET core_folder PARENT_PATH common)

    get_directory_property(targets IMPORTED_TARGETS)
    list(FILTER targets INCLUDE REGEX "^Qt6::")
    foreach(target IN LISTS targets)
        get_target_property(folders ${target} INTERFACE_INCLUDE_DIRECTORIES)
        if(NOT folders OR NOT common IN_LIST folders)
            continue()
        endif()
        list(REMOVE_ITEM folders ${common})
        foreach(folder IN LISTS folders)
            if(folder MATCHES "^${common}/(Qt[A-Za-z0-9]+)$")
                set(own ${PROJECT_BINARY_DIR}/include/qt/${CMAKE_MATCH_1})
                file(MAKE_DIRECTORY ${own})
                file(CREATE_LINK ${folder} ${own}/${CMAKE_MATCH_1} SYMBOLIC)
                list(APPEND folders ${own})
            endif()
        endforeach()
        set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${folders}")
    endforeach()
endfunction()
