# Runs the real program where it plays itself, with no --save-dir: once with no display, once with a
# display whose window cannot open. cmake -DHALVORN=PROGRAM -DASSETS=DIR -DWORK=DIR -P this file. Each
# run must play, say that it plays on a save of its own, and leave the player's save folder under HOME
# untouched.
cmake_minimum_required(VERSION 3.20)
# "name|environment", the environment settings separated by commas.
set(cases "no display|--unset=DISPLAY,--unset=WAYLAND_DISPLAY" "a window that cannot open|DISPLAY=:999,SDL_VIDEODRIVER=none-such")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 environment)
  string(REPLACE "," ";" environment "${environment}")
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}/tmp")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data
            LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-system-libraries.supp
            TMPDIR=${WORK}/tmp ${HALVORN} --assets ${ASSETS}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: exit code ${code}\n${out}${err}")
  endif()
  string(FIND "${err}" "plays on a save of its own" said)
  if(said EQUAL -1)
    message(FATAL_ERROR "${name}: nothing says where it plays: ${err}")
  endif()
  file(GLOB_RECURSE written "${WORK}/home/*")
  if(written)
    message(FATAL_ERROR "${name}: wrote into the player's save folder: ${written}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
