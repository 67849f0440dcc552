# Runs the real program with bad option values, each from an empty folder that is also its HOME:
# cmake -DHALVORN=PROGRAM -DASSETS=DIR -DWORK=DIR -P CheckRefusedOptions.cmake. Each must be refused
# with exit code 2 and a message naming the option, before anything is written, in the folder or in the
# player's own save folder under HOME.
cmake_minimum_required(VERSION 3.20)
set(cases
    "--seconds|nan"
    "--seed|-1"
    "--seed|18446744073709551616"
    "--seconds|1e308"
    "--frames|0"
    "--width|-1"
    "--save-dir|")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 option)
  list(LENGTH parts count)
  set(value "")
  if(count GREATER 1)
    list(GET parts 1 value)
  endif()
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK} XDG_DATA_HOME=${WORK}/data
            ${HALVORN} --headless --frames 1 --assets ${ASSETS} ${option} "${value}"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT code EQUAL 2)
    message(FATAL_ERROR "${option} '${value}': exit code ${code}, not 2\n${out}${err}")
  endif()
  string(FIND "${err}" "${option}" named)
  if(named EQUAL -1)
    message(FATAL_ERROR "${option} '${value}': the message does not name the option: ${err}")
  endif()
  string(LENGTH "${err}" length)
  if(length GREATER 200)
    message(FATAL_ERROR "${option} '${value}': a message of ${length} characters: ${err}")
  endif()
  file(GLOB_RECURSE written "${WORK}/*")
  if(written)
    message(FATAL_ERROR "${option} '${value}': wrote ${written}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
