# The build step of tamrik_font_table: runs tamrik-cli with the options TAMRIK_OPTIONS holds and
# puts its output at TAMRIK_OUTPUT only when it succeeded. Any old header goes first, so that a
# failed run leaves none that a later build could take as up to date; tamrik-cli's own message
# reaches the build's output as it wrote it.
include("${TAMRIK_OPTIONS}")
file(REMOVE "${TAMRIK_OUTPUT}")
execute_process(COMMAND "${TAMRIK_PROGRAM}" ${TAMRIK_ARGUMENTS}
    OUTPUT_FILE "${TAMRIK_OUTPUT}.part"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${TAMRIK_OUTPUT}.part")
    message(FATAL_ERROR "tamrik-cli wrote no ${TAMRIK_OUTPUT} (exit status ${status})")
endif()
file(RENAME "${TAMRIK_OUTPUT}.part" "${TAMRIK_OUTPUT}")
