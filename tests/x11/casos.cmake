# Run as a test: whether the CTest tests of an X server test program run each of its test
# functions, and only those. Each function that the program's own -functions lists must
# be a case, whole or row by row (function:row); each case must be one of those
# functions, and each row a row of its table (-datatags), every row of which is a case.
# Qt Test leaves init, cleanup, initTestCase, cleanupTestCase and the _data functions
# out of -functions: as cases they are no test function.
#   cmake -DPROGRAMA=<test program> -DCASOS=<file, a case a line> -P casos.cmake
cmake_minimum_required(VERSION 3.25)

function(listar opcion salida)
  execute_process(COMMAND "${PROGRAMA}" ${opcion} RESULT_VARIABLE codigo OUTPUT_VARIABLE texto ERROR_VARIABLE errores
                  TIMEOUT 60)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "${PROGRAMA} ${opcion} failed (${codigo}): ${errores}")
  endif()
  string(REPLACE ";" "\\;" texto "${texto}")
  string(REGEX REPLACE "\n$" "" texto "${texto}")
  string(REPLACE "\n" ";" texto "${texto}")
  set(${salida} "${texto}" PARENT_SCOPE)
endfunction()

listar(-functions lineas)
set(funciones "")
foreach(linea IN LISTS lineas)
  string(REGEX REPLACE "\\(\\)$" "" funcion "${linea}")
  list(APPEND funciones "${funcion}")
endforeach()
if(NOT funciones)
  message(FATAL_ERROR "${PROGRAMA} -functions lists no test function")
endif()

file(STRINGS "${CASOS}" casos)
set(fallos "")
set(enteras "")    # functions run whole
set(porFilas "")   # functions run row by row
set(filasPedidas "")  # function:row
foreach(caso IN LISTS casos)
  string(FIND "${caso}" ":" dos)
  if(dos EQUAL -1)
    set(funcion "${caso}")
    list(APPEND enteras "${funcion}")
  else()
    string(SUBSTRING "${caso}" 0 ${dos} funcion)
    list(APPEND porFilas "${funcion}")
    list(APPEND filasPedidas "${caso}")
  endif()
  if(NOT funcion IN_LIST funciones)
    list(APPEND fallos "case \"${caso}\": ${funcion} is no test function of the program")
  endif()
endforeach()

foreach(funcion IN LISTS funciones)
  if(NOT funcion IN_LIST enteras AND NOT funcion IN_LIST porFilas)
    list(APPEND fallos "test function ${funcion}: no CTest test runs it (add it to CASOS)")
  endif()
endforeach()

# The rows of the functions run row by row, as "function:row".
if(porFilas)
  listar(-datatags lineas)
  set(filas "")
  foreach(linea IN LISTS lineas)
    # "Class function row", or "Class function" for a function without a table.
    if(linea MATCHES "^[^ ]+ ([^ ]+) (.+)$")
      list(APPEND filas "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}")
      if(CMAKE_MATCH_1 IN_LIST porFilas AND NOT CMAKE_MATCH_1 IN_LIST enteras
         AND NOT "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}" IN_LIST filasPedidas)
        list(APPEND fallos "row \"${CMAKE_MATCH_2}\" of ${CMAKE_MATCH_1}: no CTest test runs it (add it to CASOS)")
      endif()
    endif()
  endforeach()
  foreach(fila IN LISTS filasPedidas)
    if(NOT fila IN_LIST filas)
      list(APPEND fallos "case \"${fila}\": no such row of its test function")
    endif()
  endforeach()
endif()

if(fallos)
  list(JOIN fallos "\n  " texto)
  message(FATAL_ERROR "${PROGRAMA}:\n  ${texto}")
endif()
list(LENGTH funciones n)
message(STATUS "${n} test functions, each run by a CTest test")
