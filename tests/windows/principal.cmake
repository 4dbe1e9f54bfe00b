tirobel_prueba(test_botones SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_botones.cpp LIBS tirobel_ventanas Qt6::Test)
tirobel_prueba(test_principal SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_principal.cpp LIBS tirobel_ventanas Qt6::Test)
target_compile_definitions(test_principal PRIVATE ORO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/golden")
