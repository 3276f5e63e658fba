# Zerlix for the browser: the program as WebAssembly for the page in this folder (tools/web/build
# makes the site). Qt runs a modal box's event loop in the browser only when the program is built
# with Asyncify, which needs the size optimisation to stay small enough.
target_link_options(zerlix PRIVATE -sASYNCIFY -Os)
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
