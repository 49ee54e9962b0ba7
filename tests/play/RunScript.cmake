# Plays one script from an empty data folder with a fixed seed; the script's first failure fails the test.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# A script may ask for its own seed with a line "# seed: N".
set(seed 1)
file(STRINGS ${SCRIPT} seedLine REGEX "^# seed: [0-9]+$" LIMIT_COUNT 1)
if(seedLine)
  string(REGEX REPLACE "^# seed: " "" seed "${seedLine}")
endif()
# And for a desktop language of its own with a line "# locale: ko_KR".
set(locale "")
file(STRINGS ${SCRIPT} localeLine REGEX "^# locale: [A-Za-z_]+$" LIMIT_COUNT 1)
if(localeLine)
  string(REGEX REPLACE "^# locale: " "" locale "${localeLine}")
  set(locale --locale ${locale})
endif()
# And for frames that take real time, where the game talks to its services, with a line "# pace: real".
set(pace "")
file(STRINGS ${SCRIPT} paceLine REGEX "^# pace: real$" LIMIT_COUNT 1)
if(paceLine)
  set(pace --real-time)
endif()
execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed ${seed} ${locale} ${pace} ${SCRIPT}
                OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
  message(FATAL_ERROR "${SCRIPT} failed: ${failure}\n${log}")
endif()

# A script may go on in a second process over the same data folder: NAME.next beside NAME.drive, for what must
# survive a restart.
string(REGEX REPLACE "\\.drive$" ".next" next ${SCRIPT})
if(EXISTS ${next})
  execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed ${seed} ${locale} ${next}
                  OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
    message(FATAL_ERROR "${next} failed: ${failure}\n${log}")
  endif()
endif()
