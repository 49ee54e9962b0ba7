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
# Each file may start at a wall clock of its own with a line "# clock: 2026-03-02T23:58:00", and without any outside
# service with a line "# offline".
function(startOf file out)
  set(options "")
  file(STRINGS ${file} clockLine REGEX "^# clock: [0-9T:-]+$" LIMIT_COUNT 1)
  if(clockLine)
    string(REGEX REPLACE "^# clock: " "" clock "${clockLine}")
    list(APPEND options --clock ${clock})
  endif()
  file(STRINGS ${file} offlineLine REGEX "^# offline$" LIMIT_COUNT 1)
  if(offlineLine)
    list(APPEND options --offline)
  endif()
  set(${out} ${options} PARENT_SCOPE)
endfunction()
startOf(${SCRIPT} start)
execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed ${seed} ${locale} ${pace} ${start} ${SCRIPT}
                OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
  message(FATAL_ERROR "${SCRIPT} failed: ${failure}\n${log}")
endif()

# A script may go on in a second process over the same data folder: NAME.next beside NAME.drive, for what must
# survive a restart.
string(REGEX REPLACE "\\.drive$" ".next" next ${SCRIPT})
if(EXISTS ${next})
  startOf(${next} start)
  execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed ${seed} ${locale} ${start} ${next}
                  OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
    message(FATAL_ERROR "${next} failed: ${failure}\n${log}")
  endif()
endif()
