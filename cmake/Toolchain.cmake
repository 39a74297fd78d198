add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    # Designated initialisers leave fields at their defaults on purpose.
    -Wno-missing-field-initializers
    # One seed must give one run on any compiler, so none may fuse a multiply and an add.
    -ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlaps inside std::string concatenation that cannot happen.
    add_compile_options(-Wno-restrict)
endif()

if(LETTERGRID_CHECKS)
    add_compile_options(-Werror)
endif()

if(LETTERGRID_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(LETTERGRID_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(LETTERGRID_MOLD mold)
if(LETTERGRID_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(LETTERGRID_CCACHE ccache)
if(LETTERGRID_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${LETTERGRID_CCACHE})
endif()
