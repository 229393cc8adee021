# cmake -DBUILT=... -DCOMMITTED=... -P CompareTable.cmake: fails when the committed table file
# differs from the one tablegen just made from its CSV.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is not what tablegen makes from its CSV (${BUILT}); "
                      "run: cmake --build <build folder> --target tables")
endif()
