# add_layer(<name> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
#
# Makes the static library lettergrid_<name> of everything under src/<name>. Its headers are reached through an
# include folder that holds nothing but a link to the layer, so only a target that links the layer can include them.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "PUBLIC;PRIVATE")
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(lettergrid_${name} STATIC ${sources})
    target_include_directories(lettergrid_${name} PUBLIC ${include_root})
    target_link_libraries(lettergrid_${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()
