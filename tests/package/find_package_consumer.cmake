# Builds the consumer against an installed Lumetra found by find_package. install_test.sh copies it
# as CMakeLists.txt next to consumer.c (under that name here the build would take it for a module).
cmake_minimum_required(VERSION 3.25)
project(lumetra_consumer LANGUAGES C)
find_package(Lumetra 1 REQUIRED)
add_executable(consumer consumer.c)
target_link_libraries(consumer PRIVATE Lumetra::Lumetra)
