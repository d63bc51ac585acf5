# The programs read their assets from `assets` beside them: links to the checkout's, and the generated ones.

set(PLINTHAR_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${PLINTHAR_ASSETS})
file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(entry IN LISTS entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${PLINTHAR_ASSETS}/${entry} SYMBOLIC)
endforeach()

find_file(PLINTHAR_FONT Mplus2-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
file(CREATE_LINK ${PLINTHAR_FONT} ${PLINTHAR_ASSETS}/font.otf SYMBOLIC)

find_path(PLINTHAR_FLAGS de.png PATHS /usr/share/iso-flags-png-320x240 NO_DEFAULT_PATH REQUIRED)
file(CREATE_LINK ${PLINTHAR_FLAGS} ${PLINTHAR_ASSETS}/flags SYMBOLIC)
