# A fast first build: each library compiles as a few large files (a unity build), and every
# target reuses one of two precompiled sets of Qt headers. -DZUR_FAST_BUILD=OFF compiles file
# by file, which shows a file that misses an include or clashes with a neighbour's file-local
# name.
option(ZUR_FAST_BUILD "Unity builds of the libraries and precompiled Qt headers" ON)

# zur_library(<name> [LIBS <deps>...])
# A static library made of every .cpp/.h directly in the calling folder.
function(zur_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ZUR_FAST_BUILD)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()

# zur_test(<name> SOURCES <files>... [LIBS <deps>...])
# A QtTest program registered with ctest, run offscreen. Each program lives and runs in a folder
# of its own, tests/programs/<name>, where it writes its databases and the credentials file
# Data/ZUR its login reads, and its settings (config/, never the user's own): the programs run
# in parallel (ctest -j).
function(zur_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(folder ${CMAKE_BINARY_DIR}/tests/programs/${name})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${folder})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;ZUR_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_CONFIG_HOME=${folder}/config"
    TIMEOUT 300)
endfunction()

# Sets `out` to TRUE when `target` links `wanted`, directly or through the libraries it links.
function(zur_links target wanted out)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(imported ${current} IMPORTED)
    get_target_property(linked ${current} INTERFACE_LINK_LIBRARIES)
    if(NOT imported)
      get_target_property(own ${current} LINK_LIBRARIES)
      list(APPEND linked ${own})
    endif()
    foreach(item IN LISTS linked)
      if(TARGET ${item})
        list(APPEND pending ${item})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The libraries and programs defined in `dir` and the folders below it.
function(zur_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    zur_targets_under(${folder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Qt's headers precompiled twice, for the targets with windows and for the rest, and reused by
# every library and program of the project. Called once every target is defined.
function(zur_precompile_qt_headers)
  if(NOT ZUR_FAST_BUILD)
    return()
  endif()
  zur_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(kind core widgets)
    add_library(zur_pch_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
    target_precompile_headers(zur_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/qt_${kind}.h)
  endforeach()
  target_link_libraries(zur_pch_core PRIVATE Qt6::Core)
  target_link_libraries(zur_pch_widgets PRIVATE Qt6::Widgets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    zur_links(${target} Qt6::Widgets widgets)
    if(widgets)
      target_precompile_headers(${target} REUSE_FROM zur_pch_widgets)
    else()
      target_precompile_headers(${target} REUSE_FROM zur_pch_core)
    endif()
  endforeach()
endfunction()
