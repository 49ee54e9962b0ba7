# Plays one script three times from empty data folders: twice with one seed, which must answer alike line by line,
# and once with another seed, which must not.
function(play seed folder result)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${DRIVE} --data-dir ${folder} --seed ${seed} --clock 2026-03-02T09:00:00 ${SCRIPT}
                  OUTPUT_VARIABLE answers ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed with seed ${seed}:\n${answers}\n${log}")
  endif()
  set(${result} "${answers}" PARENT_SCOPE)
endfunction()

play(5 ${DATA}/first first)
play(5 ${DATA}/second second)
play(6 ${DATA}/other other)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "one seed gave two runs:\n${first}\n---\n${second}")
endif()
if(first STREQUAL other)
  message(FATAL_ERROR "two seeds gave the same run, so the state shows nothing of chance:\n${first}")
endif()
