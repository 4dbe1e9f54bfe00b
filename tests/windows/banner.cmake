tirobel_prueba(test_banner SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_banner.cpp LIBS tirobel_ventanas Qt6::Test)
