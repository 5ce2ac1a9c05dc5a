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
