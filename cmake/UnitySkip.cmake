# Sources that compile alone in a unity build: each defines file-local names (helpers, state or fixtures
# in an anonymous namespace, file-scope using-declarations) that another source of its target defines
# too, so a batch holding both would not compile.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unity-skip.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-skip.txt KESTROW_UNITY_SKIP REGEX "^[^#]")
list(TRANSFORM KESTROW_UNITY_SKIP PREPEND ${PROJECT_SOURCE_DIR}/)
set(unity_dirs ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/tests)
if(KESTROW_BENCH)
  list(APPEND unity_dirs ${PROJECT_SOURCE_DIR}/bench)
endif()
if(KESTROW_FUZZ)
  list(APPEND unity_dirs ${PROJECT_SOURCE_DIR}/fuzz)
endif()
if(KESTROW_UNITY_SKIP)
  set_source_files_properties(${KESTROW_UNITY_SKIP} DIRECTORY ${unity_dirs}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endif()
