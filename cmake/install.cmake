# `cmake --install build [--prefix DIR]`: the game, its assets, and its entry in the desktop's menu.
# The folders are fixed, because the game looks for its assets at ../share/plinthar.

install(TARGETS plinthar RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME plinthar.svg)

# These two wait for the installation itself: only then are the generated assets and the prefix known.
install(CODE "
    file(GLOB entries RELATIVE [[${PLINTHAR_ASSETS}]] [[${PLINTHAR_ASSETS}/*]])
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    foreach(entry IN LISTS entries)
        file(REAL_PATH \"${PLINTHAR_ASSETS}/\${entry}\" source)
        if(EXISTS \"\${source}\")
            file(INSTALL \"\${source}\" DESTINATION \"\${prefix}/share/plinthar\" MESSAGE_NEVER
                 RENAME \"\${entry}\" PATTERN .stamp EXCLUDE)
        endif()
    endforeach()

    set(program \"\${prefix}/bin/plinthar\")
    configure_file([[${PROJECT_SOURCE_DIR}/packaging/plinthar.desktop.in]]
                   [[${PROJECT_BINARY_DIR}/plinthar.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/plinthar.desktop DESTINATION share/applications)
