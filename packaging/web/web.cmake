# Zerlix for the browser: the program as WebAssembly for the page in this folder (tools/web/build
# makes the site). Qt runs a modal box's event loop in the browser only when the program is built
# with Asyncify, which needs the size optimisation to stay small enough.
target_link_options(zerlix PRIVATE -sASYNCIFY -Os)
target_compile_options(zerlix_ui PRIVATE -Os)
target_compile_options(zerlix_logic PRIVATE -Os)

# The bare Qt window of the benchmarks, as a page of its own: the reference for the site's first paint.
add_executable(bare_window EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
