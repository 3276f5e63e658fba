# Zerlix for the browser: the program as WebAssembly for the page in this folder (tools/web/build
# makes the site). Optimised for size, which the browser downloads and compiles before the first
# frame. No Asyncify: the program never waits inside a handler (its boxes return at once), so it
# needs no nested event loop, which only Asyncify makes possible in a browser, at a quarter more
# size and a third more time to the first frame.
target_link_options(zerlix PRIVATE -Os)
# Every library alike: the panels and the desktop layer reuse the controls' precompiled header, which
# only fits code compiled with the same optimisation.
foreach(library zerlix_logic zerlix_widgets zerlix_desktop zerlix_ui)
    target_compile_options(${library} PRIVATE -Os)
endforeach()

# The bare Qt window of the benchmarks, as a page of its own: the reference for the site's first paint.
# Made by Qt's own command as the program is: only that links in the runtime functions Qt's platform
# plugin calls from JavaScript, without which the window stops at start-up.
qt_add_executable(bare_window ${PROJECT_SOURCE_DIR}/bench/bare_window.cpp)
set_target_properties(bare_window PROPERTIES EXCLUDE_FROM_ALL TRUE)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
