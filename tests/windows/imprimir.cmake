tirobel_prueba(test_imprimir SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_imprimir.cpp LIBS tirobel_ventanas Qt6::Test)
