# The line icons the program draws, compiled from the pinned npm package lucide-static into the
# resources of a target. Code reaches them as ":/line-icons/<name>.svg" through
# src/app/icons/line_icons.h, with the package's licence as ":/line-icons/LICENSE".
# "router-enterprise" is not in the package: the program draws it.
#
# Usage: zyp_add_line_icons(<target>)

set(ZYP_LINE_ICONS
    # devices
    monitor network router ethernet-port server sliders
    # BESTAND menu
    file-plus folder-open save save-all file-braces file-image file-clock door-open
    # BEWERKEN menu and the canvas context menu
    undo-2 redo-2 scissors copy clipboard trash settings-2
    # BEELD, OPTIES and HELP menus
    zoom-in zoom-out scan expand settings circle-question-mark info
    # toolbox
    chevron-down chevron-right zap
    # canvas: conflict badge and panel, cable reset button, IP-table button
    triangle-exclamation-point rotate-ccw chart-column
    # tab bar, dialog frame, toasts
    plus x circle-check
    # IP-table dialog; help dialog
    table search
    # device windows: tabs, header, sections, list rows
    wifi terminal globe lock shield shield-off shield-alert server-cog layers arrow-left-right
    square-terminal signpost hard-drive grip-vertical pin power check trash-2 clock tag send
    # Pakketten: step and play through the messages of a test
    step-forward play pause activity
    # Inspector panel
    panel-right-close panel-right-open
    # settings and About dialogs
    chevron-up refresh-cw sparkles)

set(ZYP_LUCIDE_DIR "${PROJECT_SOURCE_DIR}/node_modules/lucide-static")

# Compare the installed package with the pin, so a changed lock file is not built with old icons.
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/package-lock.json")
file(READ "${PROJECT_SOURCE_DIR}/package-lock.json" _zyp_lock)
string(JSON _zyp_lucide_pinned GET "${_zyp_lock}" packages node_modules/lucide-static version)
if(EXISTS "${ZYP_LUCIDE_DIR}/package.json")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${ZYP_LUCIDE_DIR}/package.json")
    file(READ "${ZYP_LUCIDE_DIR}/package.json" _zyp_lucide_package)
    string(JSON _zyp_lucide_installed GET "${_zyp_lucide_package}" version)
else()
    set(_zyp_lucide_installed "")
endif()
if(NOT _zyp_lucide_installed STREQUAL _zyp_lucide_pinned)
    if(_zyp_lucide_installed STREQUAL "")
        set(_zyp_lucide_found "is missing")
    else()
        set(_zyp_lucide_found "is version ${_zyp_lucide_installed}")
    endif()
    message(FATAL_ERROR
        "The line icons come from the npm package lucide-static ${_zyp_lucide_pinned}, but "
        "${ZYP_LUCIDE_DIR} ${_zyp_lucide_found}. Run scripts/install-deps, then configure again.")
endif()

set(ZYP_LINE_ICON_FILES "")
foreach(_zyp_icon IN LISTS ZYP_LINE_ICONS)
    set(_zyp_icon_file "${ZYP_LUCIDE_DIR}/icons/${_zyp_icon}.svg")
    if(NOT EXISTS "${_zyp_icon_file}")
        message(FATAL_ERROR "lucide-static ${_zyp_lucide_pinned} has no icon \"${_zyp_icon}\" "
            "(${_zyp_icon_file}); correct the name in ${CMAKE_CURRENT_LIST_FILE}.")
    endif()
    list(APPEND ZYP_LINE_ICON_FILES "${_zyp_icon_file}")
endforeach()

function(zyp_add_line_icons target)
    # The ISC licence asks for its notice in every copy, so it travels with the icons.
    set_source_files_properties("${ZYP_LUCIDE_DIR}/LICENSE" PROPERTIES QT_RESOURCE_ALIAS LICENSE)
    # One resource name per target: the generated .qrc lies in the calling directory's build dir.
    qt_add_resources(${target} "${target}_line_icons"
        PREFIX /line-icons
        BASE "${ZYP_LUCIDE_DIR}/icons"
        FILES ${ZYP_LINE_ICON_FILES} "${ZYP_LUCIDE_DIR}/LICENSE")
endfunction()
