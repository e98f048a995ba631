# tamrik_font_table(<target> (TEXT <chars> | ASCII) [OUTPUT <file>] [NAME <array>]
#     [DISPLAY 7|14|16] [NO_DP] [WIRING <wiring>] [ANODE] [FORMAT bin|hex|dec]
#     [DIALECT flash|progmem|avr-flash|keil|sdcc|plain] [NO_GLYPHS] [FLIP] [MIRROR]
#     [GLYPH <C=SEGMENTS>...] [POSITIONS <list>])
#
# A build step writes `tamrik-cli font --header` with these options to OUTPUT (default
# <target>.h, relative to the current build folder), and <target> is an interface library that a
# firmware target links to: it puts OUTPUT's folder on the include path and makes the header
# before the target's sources are compiled. NAME is the array's name (default <target>); the
# header defines <NAME in capitals>_COUNT too. The other keywords are tamrik-cli font's options
# of the same name. A bad option fails the build with tamrik-cli's own message.
#
# The header is written again when the options or tamrik-cli change, and only then: the options
# go to a file that is rewritten only when they change, which the step depends on (every
# generator sees a changed file; not every one sees a changed command line).
# Appends one argument of tamrik-cli to the options file's text: a bracket argument holding it
# exactly, whatever it holds, its semicolons escaped so that the list keeps it one argument.
function(_tamrik_argument _tamrik_text argument)
    string(REPLACE ";" "\\;" argument "${argument}")
    set(equals "=")
    while(argument MATCHES "]${equals}]")
        string(APPEND equals "=")
    endwhile()
    set(${_tamrik_text} "${${_tamrik_text}}    [${equals}[${argument}]${equals}]\n" PARENT_SCOPE)
endfunction()

function(tamrik_font_table target)
    set(flags ASCII NO_DP ANODE NO_GLYPHS FLIP MIRROR)
    set(values OUTPUT TEXT NAME DISPLAY WIRING FORMAT DIALECT POSITIONS)
    cmake_parse_arguments(PARSE_ARGV 1 arg "${flags}" "${values}" "GLYPH")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tamrik_font_table(${target}): unknown argument(s) "
                            "${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_OUTPUT)
        set(arg_OUTPUT "${target}.h")
    endif()
    if(NOT arg_NAME)
        set(arg_NAME "${target}")
    endif()
    get_filename_component(output "${arg_OUTPUT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    get_filename_component(folder "${output}" DIRECTORY)

    set(content "set(TAMRIK_PROGRAM [==[${TAMRIK_CLI}]==])\nset(TAMRIK_ARGUMENTS\n")
    foreach(argument font --header --name "${arg_NAME}")
        _tamrik_argument(content "${argument}")
    endforeach()
    foreach(flag IN LISTS flags)
        if(arg_${flag})
            string(TOLOWER "--${flag}" option)
            string(REPLACE "_" "-" option "${option}")
            _tamrik_argument(content "${option}")
        endif()
    endforeach()
    foreach(value DISPLAY WIRING FORMAT DIALECT POSITIONS)
        if(DEFINED arg_${value})
            string(TOLOWER "--${value}" option)
            _tamrik_argument(content "${option}")
            _tamrik_argument(content "${arg_${value}}")
        endif()
    endforeach()
    foreach(glyph IN LISTS arg_GLYPH)
        _tamrik_argument(content --glyph)
        _tamrik_argument(content "${glyph}")
    endforeach()
    if(DEFINED arg_TEXT)
        _tamrik_argument(content --) # characters that begin with - are no option
        _tamrik_argument(content "${arg_TEXT}")
    endif()
    string(APPEND content ")\n")
    set(options_file "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.tamrik-options.cmake")
    set(old "")
    if(EXISTS "${options_file}")
        file(READ "${options_file}" old)
    endif()
    if(NOT old STREQUAL content)
        file(WRITE "${options_file}" "${content}")
    endif()

    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TamrikWriteHeader.cmake")
    file(RELATIVE_PATH shown "${CMAKE_BINARY_DIR}" "${output}")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" "-DTAMRIK_OPTIONS=${options_file}" "-DTAMRIK_OUTPUT=${output}"
                -P "${script}"
        DEPENDS "${options_file}" "${TAMRIK_CLI}" "${script}"
        COMMENT "tamrik-cli: writing ${shown}"
        VERBATIM)
    add_library(${target} INTERFACE "${output}")
    target_include_directories(${target} INTERFACE "${folder}")
endfunction()
