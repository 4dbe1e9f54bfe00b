tirobel_prueba(test_fonetica SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_fonetica.cpp LIBS tirobel_ventanas Qt6::Test)
