# The target `assets` fills <build>/assets with the files that the programs read at run time.

find_program(LETTERGRID_RSVG_CONVERT rsvg-convert REQUIRED)
find_file(LETTERGRID_FONT Manrope-ExtraBold.ttf
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/manrope manrope TTF REQUIRED)

# add_asset(<path under assets> <source> [<rsvg-convert options>...]): rasterises an SVG, copies anything else.
function(add_asset path source)
    set(output ${PROJECT_BINARY_DIR}/assets/${path})
    if(source MATCHES "\\.svg$")
        set(command ${LETTERGRID_RSVG_CONVERT} ${ARGN} --output ${output} ${source})
    else()
        set(command ${CMAKE_COMMAND} -E copy ${source} ${output})
    endif()
    add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${source} COMMENT "Making assets/${path}" VERBATIM)
    target_sources(assets PRIVATE ${output})
endfunction()

add_custom_target(assets ALL)

block()
    set(root ${PROJECT_SOURCE_DIR}/assets)
    file(GLOB_RECURSE files RELATIVE ${root} CONFIGURE_DEPENDS
        ${root}/*.txt ${root}/*.csv ${root}/*.json ${root}/*.ogg ${root}/*.svg)
    foreach(file IN LISTS files)
        string(REGEX REPLACE "\\.svg$" ".png" path ${file})
        add_asset(${path} ${root}/${file})
        if(file MATCHES "^Art/Backgrounds/(.+)\\.svg$")
            add_asset(Art/Thumbnails/${CMAKE_MATCH_1}.png ${root}/${file} --width 384 --height 384)
        endif()
    endforeach()
endblock()

add_asset(Fonts/Manrope-ExtraBold.ttf ${LETTERGRID_FONT})

install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/lettergrid)
