# Zerlix for Windows: the program file's icon and version, and the two packages that CPack makes from
# it, a portable zip (one folder to unpack and start, also from a USB stick) and an NSIS installer.

set(ZERLIX_ICON ${CMAKE_CURRENT_LIST_DIR}/zerlix.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zerlix.rc.in zerlix.rc @ONLY)
target_sources(zerlix PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zerlix.rc)

# Texts for Windows users get Windows line ends, so that every editor shows their lines.
set(texts ${CMAKE_CURRENT_BINARY_DIR}/texts)
foreach(text IN ITEMS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE-OFL.txt
                      ${CMAKE_CURRENT_LIST_DIR}/Liesmich.txt ${CMAKE_CURRENT_LIST_DIR}/LICENSE-Qt.txt)
    get_filename_component(name ${text} NAME_WE)
    configure_file(${text} ${texts}/${name}.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${texts}/${name}.txt DESTINATION .)
endforeach()
# The notices and licence texts of Qt and of the libraries built into it, as the source Qt was built from
# lists them (for the shared Qt: Debian's copyright files of qt6-base and qt6-svg).
set(ZERLIX_QT_COPYRIGHT_FILES "" CACHE STRING "Copyright files of the Qt sources, shipped with the program")
foreach(file IN LISTS ZERLIX_QT_COPYRIGHT_FILES)
    get_filename_component(package ${file} DIRECTORY)
    get_filename_component(package ${package} NAME)
    configure_file(${file} ${texts}/copyright-${package}.txt COPYONLY)
    install(FILES ${texts}/copyright-${package}.txt DESTINATION Qt-Lizenzen)
endforeach()
install(TARGETS zerlix RUNTIME DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME Zerlix-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zerlix)
# Our own installer script (NSIS.template.in beside this file): per user without administrator rights,
# for all users when started as administrator.
list(PREPEND CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_MUI_ICON ${ZERLIX_ICON})
