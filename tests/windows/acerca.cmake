tirobel_prueba(test_acerca SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_acerca.cpp LIBS tirobel_ventanas Qt6::Test)
target_compile_definitions(test_acerca PRIVATE
  PROYECTO_VERSION_MAYOR=${PROJECT_VERSION_MAJOR}
  PROYECTO_VERSION_MENOR=${PROJECT_VERSION_MINOR})
