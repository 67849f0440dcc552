# The swarm scenario: a library of game-style components over the engine, its timing program and its
# benchmark and tests.
file(GLOB HALVORN_SWARM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/swarm/*.cpp)
list(REMOVE_ITEM HALVORN_SWARM_SOURCES ${CMAKE_SOURCE_DIR}/bench/swarm/main.cpp)
add_library(halvorn_swarm STATIC ${HALVORN_SWARM_SOURCES})
target_link_libraries(halvorn_swarm PUBLIC halvorn_engine)

add_executable(halvorn_swarm_program ${CMAKE_SOURCE_DIR}/bench/swarm/main.cpp)
set_target_properties(halvorn_swarm_program PROPERTIES OUTPUT_NAME halvorn-swarm)
target_link_libraries(halvorn_swarm_program PRIVATE halvorn_swarm CLI11::CLI11)

if(TARGET halvorn_tests)
  target_link_libraries(halvorn_tests PRIVATE halvorn_swarm)
  add_test(NAME halvorn_swarm_runs COMMAND halvorn_swarm_program --agents 20 --frames 50)
  add_test(NAME halvorn_swarm_rejects_a_bad_agent_count COMMAND halvorn_swarm_program --agents 0 --frames 5)
  set_tests_properties(halvorn_swarm_rejects_a_bad_agent_count PROPERTIES WILL_FAIL TRUE)
endif()
if(TARGET SwarmBench)
  target_link_libraries(SwarmBench PRIVATE halvorn_swarm)
endif()
