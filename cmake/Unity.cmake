# Unity builds (-DKESTROW_UNITY=ON): each target compiles its sources in batches of eight. A batch is a
# source the build writes, which includes its sources by paths relative to itself, so a batch reads alike
# in every clone whose build folder sits at the same place in the tree and one compiler cache serves
# them all (CMake's own unity sources name absolute paths).
#
# Sources listed in unity-skip.txt compile alone: each defines file-local names (helpers, state or
# fixtures in an anonymous namespace, file-scope using-declarations) that another source of its target
# defines too, so a batch holding both would not compile. So do sources with definitions or header
# images of their own, and sources the build writes (they name this clone's paths, so a batch holding
# one would compile afresh in every clone).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/unity-skip.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/unity-skip.txt KESTROW_UNITY_SKIP REGEX "^[^#]")
list(TRANSFORM KESTROW_UNITY_SKIP PREPEND ${PROJECT_SOURCE_DIR}/)
set(KESTROW_UNITY_BATCH 8)

# Batches the sources of every target of the calling folder.
function(kestrow_unity_folder)
  if(NOT KESTROW_UNITY)
    return()
  endif()
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "LIBRARY|EXECUTABLE")
      kestrow_unity(${target})
    endif()
  endforeach()
endfunction()

function(kestrow_unity target)
  get_target_property(sources ${target} SOURCES)
  set(alone)
  set(batched)
  foreach(src ${sources})
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_source_file_property(defs ${path} COMPILE_DEFINITIONS)
    get_source_file_property(own_pch ${path} SKIP_PRECOMPILE_HEADERS)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} written)
    if(NOT path MATCHES "\\.cpp$" OR path IN_LIST KESTROW_UNITY_SKIP OR defs OR own_pch OR written)
      list(APPEND alone ${src})
    else()
      list(APPEND batched ${path})
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.unity)
  set(batches)
  set(n 0)
  set(first 0)
  while(first LESS count)
    list(SUBLIST batched ${first} ${KESTROW_UNITY_BATCH} chunk)
    math(EXPR first "${first} + ${KESTROW_UNITY_BATCH}")
    set(text "")
    foreach(path ${chunk})
      file(RELATIVE_PATH relative ${dir} ${path})
      string(APPEND text "#include \"${relative}\"\n")
    endforeach()
    # Rewritten only when its text changes, so an unchanged batch is not compiled again.
    file(CONFIGURE OUTPUT ${dir}/batch_${n}.cpp CONTENT "${text}")
    list(APPEND batches ${dir}/batch_${n}.cpp)
    math(EXPR n "${n} + 1")
  endwhile()
  set_property(TARGET ${target} PROPERTY SOURCES ${alone} ${batches})
endfunction()
