# The program's languages: translations/arven_<code>.ts, made into .qm files by lrelease and
# embedded under :/i18n/, where cli/Language.cpp loads them. `cmake --build --preset default
# --target update_translations` runs lupdate over every layer's sources and refreshes the .ts
# files (new texts come in unfinished, texts no longer in the code are marked vanished).
set(ARVEN_LANGUAGES es pt_BR de fr it)
set(ARVEN_TS_FILES)
foreach(code IN LISTS ARVEN_LANGUAGES)
    list(APPEND ARVEN_TS_FILES ${PROJECT_SOURCE_DIR}/translations/arven_${code}.ts)
endforeach()

qt_add_lrelease(arven_cli_core
    TS_FILES ${ARVEN_TS_FILES}
    QM_FILES_OUTPUT_VARIABLE ARVEN_QM_FILES)
qt_add_resources(arven_cli_core arven_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${ARVEN_QM_FILES})

# Every folder whose texts a user reads; the model's Tr(context, text) reads as translate().
set(ARVEN_TRANSLATED_DIRS model document platform graphics forms report cli app)
set(ARVEN_TRANSLATED_SOURCES)
foreach(dir IN LISTS ARVEN_TRANSLATED_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND ARVEN_TRANSLATED_SOURCES ${dir_sources})
endforeach()
set(ARVEN_LUPDATE_OPTIONS -locations none -tr-function-alias translate+=Tr)
qt_add_lupdate(arven_cli_core
    TS_FILES ${ARVEN_TS_FILES}
    SOURCES ${ARVEN_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
    OPTIONS ${ARVEN_LUPDATE_OPTIONS})
