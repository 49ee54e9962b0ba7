# Plays a list of scripts over one data folder, each in a process of its own on the next calendar day: the days
# of a week of attendance. DAYS is the comma-separated list of script names in the folder DIR, played from
# 2026-03-02 on.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
string(REPLACE "," ";" days "${DAYS}")
set(day 2)
foreach(script ${days})
  if(day LESS 10)
    set(date "2026-03-0${day}T09:00:00")
  else()
    set(date "2026-03-${day}T09:00:00")
  endif()
  execute_process(COMMAND ${DRIVE} --data-dir ${DATA} --seed 1 --clock ${date} ${DIR}/${script}.drive
                  OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REGEX MATCH "[^\n]*\"ok\":false[^\n]*" failure "${answers}")
    message(FATAL_ERROR "${script}.drive on ${date} failed: ${failure}\n${log}")
  endif()
  math(EXPR day "${day} + 1")
endforeach()
