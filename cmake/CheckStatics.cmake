# Fails when a layer above the engine (cmake/Layers.cmake) holds a weak handle or a callback in
# a variable of static storage: a static variable or data member, or a variable at namespace
# scope, of type engine::Ref<...> or std::function<...> (or a container of them). Such state is
# shared by every engine of the process; a connection between layers is a port of the engine's
# registry (global/Context), and state of a game lives in an engine service.
#
#   cmake -DSOURCE_DIR=<repo> -P cmake/CheckStatics.cmake
#
# It reads the sources line by line, with line comments removed; a static declaration spread over
# lines is read up to its ";". A function that takes or returns such a type is not a variable and
# passes.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(failures 0)
foreach(layer ${MR_LAYERS})
  if(layer STREQUAL "engine" OR NOT IS_DIRECTORY "${SOURCE_DIR}/${layer}")
    continue()
  endif()
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file ${files})
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" lines)
    set(number 0)
    set(pending "")
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      # A static declaration that goes on over the next lines is read up to its ";".
      if(pending)
        string(STRIP "${code}" code)
        set(code "${pending} ${code}")
        set(pending "")
      endif()
      if(NOT code MATCHES "(Ref|function)<")
        continue()
      endif()
      if(code MATCHES "(^|[ \t])static[ \t]" AND NOT code MATCHES "[;{}][ \t]*$")
        set(pending "${code}")
        continue()
      endif()
      # A static one at any depth, or one at namespace scope (clang-format indents nothing
      # there; members and locals are indented).
      if(NOT code MATCHES "(^|[ \t])static[ \t]" AND
         (NOT code MATCHES "^[A-Za-z:]" OR code MATCHES "^(using|typedef|template|return|namespace)[ \t]"))
        continue()
      endif()
      # A "(" before the first "<" opens a parameter list: a function, over one or more lines.
      if(code MATCHES "^[^<]*\\(")
        set(pending "")
        continue()
      endif()
      # What follows the type: a variable's name and then ";", "=", ",", "{" or "[".
      string(REGEX REPLACE "^.*>" "" rest "${code}")
      # (A parameter list closes after it: a function.)
      if(rest MATCHES "^[ \t&*]*[A-Za-z_][A-Za-z0-9_]*[ \t]*(;|=|,|\\{|\\[)" AND NOT rest MATCHES "[()]")
        string(STRIP "${code}" shown)
        message("${rel}:${number}: a Ref or std::function of static storage: ${shown}")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} Ref(s) or std::function(s) of static storage above the engine")
endif()
