# The include order of cmake/Layers.cmake holds over the tree (the failure names the file and line).
add_test(NAME LayerOrder COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
                                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
# The check itself, on a planted tree: an include upwards, the same through "../", a listed one
# that is let through, and a listed one that no longer occurs.
add_test(NAME LayerOrderCheckNamesTheFaults
         COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/data/layers
                 -DLAYERS=${CMAKE_CURRENT_SOURCE_DIR}/data/layers/Layers.cmake
                 -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
set_tests_properties(LayerOrderCheckNamesTheFaults PROPERTIES PASS_REGULAR_EXPRESSION
  "low/Bad.cpp:2 includes high/Top.h: layer low may not include layer high\n +low/Sneaky.cpp:1 includes high/Top.h: [^\n]*\n +low/Gone.cpp -> high/Top.h no longer occurs")
