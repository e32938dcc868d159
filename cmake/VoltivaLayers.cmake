# Compiler settings shared by all of the project's code, and the way each
# layer library is made so that an include of a layer it may not use fails to
# build.

get_filename_component(VOLTIVA_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# Warnings for every target of the project (tests and benchmarks too).
add_library(voltiva_warnings INTERFACE)
target_compile_options(voltiva_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra>
    $<$<CXX_COMPILER_ID:MSVC>:/W4>)

# The program's own code also converts between bytes and text only where it
# says which encoding it means.
add_library(voltiva_program_options INTERFACE)
target_link_libraries(voltiva_program_options INTERFACE voltiva_warnings)
target_compile_definitions(voltiva_program_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)

# The program is built hardened as Debian builds its packages: checked buffer
# functions (which need optimisation), a guarded stack, relocations made
# read-only at start, and a position-independent executable.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(voltiva_program_options INTERFACE -fstack-protector-strong)
    target_compile_definitions(voltiva_program_options INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    target_link_options(voltiva_program_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
include(CheckPIESupported)
check_pie_supported()

# voltiva_layer(NAME FOLDER [USES layer...] [LINKS target...]) makes the static
# library NAME of the sources listed in FOLDER/CMakeLists.txt. Code includes
# another layer's header as "folder/Header.h"; every layer publishes an
# include root of its own that holds only its folder, so a library sees the
# folders of the layers it uses and no others.
function(voltiva_layer name folder)
    cmake_parse_arguments(LAYER "" "" "USES;LINKS" ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${VOLTIVA_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    add_library(${name} STATIC)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} ${LAYER_LINKS}
                                  PRIVATE voltiva_program_options)
endfunction()
