# The program on the desktop: one application id for the desktop file, the icons, the AppStream
# data, the MIME type of assessment files and the running program; the install rules.

set(ARVEN_APP_ID org.arven.Arven)
set(ARVEN_MIME_TYPE application/x-arven)
set(ARVEN_RELEASE_DATE 2026-12-22)

set(arven_icon_sizes 16 22 24 32 48 64 128 256)
# The window carries the sizes a window is drawn with (title bar, task bar, switcher); the
# desktop takes the larger ones from the installed theme. Every size the window carries is
# decoded when it starts and, on X11, sent to the display with the window.
set(arven_window_icon_sizes 16 22 24 32 48 64)
set(arven_icon_pngs)
foreach(size IN LISTS arven_window_icon_sizes)
    list(APPEND arven_icon_pngs
        ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/${ARVEN_APP_ID}.png)
endforeach()

# The window icon and the Quick Guide travel inside the program: the guide in English and in
# each language that has one (data/quickguide_<code>.html).
target_compile_definitions(arven_app PRIVATE ARVEN_APP_ID="${ARVEN_APP_ID}")
file(GLOB arven_translated_guides CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/quickguide_*.html)
qt_add_resources(arven_app arven_data
    PREFIX /
    BASE ${PROJECT_SOURCE_DIR}/data
    FILES ${PROJECT_SOURCE_DIR}/data/quickguide.html
        ${arven_translated_guides}
        ${arven_icon_pngs})

set(arven_data_dir ${PROJECT_BINARY_DIR}/data)
configure_file(data/org.arven.Arven.desktop.in ${arven_data_dir}/${ARVEN_APP_ID}.desktop @ONLY)
configure_file(data/org.arven.Arven.metainfo.xml.in ${arven_data_dir}/${ARVEN_APP_ID}.metainfo.xml
    @ONLY)
configure_file(data/org.arven.Arven.mime.xml.in ${arven_data_dir}/${ARVEN_APP_ID}.xml @ONLY)

install(TARGETS arven RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${arven_data_dir}/${ARVEN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${arven_data_dir}/${ARVEN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${arven_data_dir}/${ARVEN_APP_ID}.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES data/icons/${ARVEN_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS arven_icon_sizes)
    install(FILES data/icons/hicolor/${size}x${size}/apps/${ARVEN_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES data/copyright README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/arven)

# The manual page, gzipped as Debian installs them (-n: no name or time stamp in the file, so a
# build gives the same bytes again).
configure_file(data/arven.1.in ${arven_data_dir}/arven.1 @ONLY)
add_custom_command(OUTPUT ${arven_data_dir}/arven.1.gz
    COMMAND gzip -9nf -k arven.1
    DEPENDS ${arven_data_dir}/arven.1
    WORKING_DIRECTORY ${arven_data_dir})
add_custom_target(arven_man ALL DEPENDS ${arven_data_dir}/arven.1.gz)
install(FILES ${arven_data_dir}/arven.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
