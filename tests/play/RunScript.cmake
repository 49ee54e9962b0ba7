# Plays one script from an empty data folder with a fixed seed; the script's first failure fails the test.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# A script may ask for its own seed with a line "# seed: N".
set(seed 1)
file(STRINGS ${SCRIPT} seedLine REGEX "^# seed: [0-9]+$" LIMIT_COUNT 1)
if(seedLine)
  string(REGEX REPLACE "^# seed: " "" seed "${seedLine}")
endif()
execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed ${seed} ${SCRIPT}
                OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
  message(FATAL_ERROR "${SCRIPT} failed: ${failure}\n${log}")
endif()

# A script may go on in a second process over the same data folder: NAME.next beside NAME.drive, for what must
# survive a restart.
string(REGEX REPLACE "\\.drive$" ".next" next ${SCRIPT})
if(EXISTS ${next})
  execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed ${seed} ${next}
                  OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
    message(FATAL_ERROR "${next} failed: ${failure}\n${log}")
  endif()
endif()
