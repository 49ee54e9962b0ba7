# Plays one script from an empty data folder with a fixed seed; the script's first failure fails the test.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed 1 ${SCRIPT}
                OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
  message(FATAL_ERROR "${SCRIPT} failed: ${failure}\n${log}")
endif()
