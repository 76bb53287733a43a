# The test build spends most of its time parsing the same library headers in every file: the
# standard library, nlohmann/json (through the network model), Qt and the test frameworks. Each
# group of targets that is compiled with the same flags parses them once, into a precompiled
# header that the others of the group reuse. Only the ci build does this; the dev build still
# checks that every file includes what it uses.

set(ZYP_PCH_STD
  <algorithm> <array> <cstddef> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(ZYP_PCH_QT
  <QApplication> <QComboBox> <QFrame> <QGridLayout> <QHBoxLayout> <QKeyEvent> <QLabel>
  <QLineEdit> <QMouseEvent> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QScrollArea>
  <QScrollBar> <QString> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)

# The core areas and the checker: a donor of their own, since a shared library's export macro
# would make a header precompiled for one library unusable in the next.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pch_core.cpp CONTENT "")
add_library(zyp_pch_core OBJECT ${CMAKE_CURRENT_BINARY_DIR}/pch_core.cpp)
target_link_libraries(zyp_pch_core PRIVATE nlohmann_json::nlohmann_json)
set_target_properties(zyp_pch_core PROPERTIES POSITION_INDEPENDENT_CODE ${ZYP_SHARED_LIBS})
target_precompile_headers(zyp_pch_core PRIVATE ${ZYP_PCH_STD} <nlohmann/json.hpp>)
foreach(area model sim console files diagnosis packets help grading editor scene inspector)
  target_precompile_headers(zyp_${area} REUSE_FROM zyp_pch_core)
endforeach()
target_precompile_headers(zyp_check REUSE_FROM zyp_pch_core)

if(TARGET zyp_core_tests)
  target_precompile_headers(zyp_core_tests PRIVATE ${ZYP_PCH_STD} <nlohmann/json.hpp>
                                                   <gtest/gtest.h>)
endif()

if(TARGET zyp_app)
  target_precompile_headers(zyp_app PRIVATE ${ZYP_PCH_STD} <nlohmann/json.hpp> ${ZYP_PCH_QT})
endif()

# The widget tests share their flags, so the first one's header serves them all.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/app)
  get_property(ZYP_APP_TEST_TARGETS DIRECTORY tests/app PROPERTY BUILDSYSTEM_TARGETS)
  list(FILTER ZYP_APP_TEST_TARGETS INCLUDE REGEX "_test$")
endif()
if(ZYP_APP_TEST_TARGETS)
  list(POP_FRONT ZYP_APP_TEST_TARGETS donor)
  target_precompile_headers(${donor} PRIVATE ${ZYP_PCH_STD} <nlohmann/json.hpp> ${ZYP_PCH_QT}
                                             <QSignalSpy> <QtTest>)
  foreach(test_target ${ZYP_APP_TEST_TARGETS})
    target_precompile_headers(${test_target} REUSE_FROM ${donor})
  endforeach()
endif()

# The benchmarks: one header for those over the core, one for those over the program's widgets.
if(TARGET zyp_bench)
  target_precompile_headers(zyp_bench PRIVATE ${ZYP_PCH_STD} <nlohmann/json.hpp>
                                              <benchmark/benchmark.h>)
endif()
if(TARGET zyp_grading_bench)
  target_precompile_headers(zyp_grading_bench REUSE_FROM zyp_bench)
endif()
if(TARGET zyp_canvas_bench)
  target_precompile_headers(zyp_canvas_bench PRIVATE ${ZYP_PCH_STD} <nlohmann/json.hpp>
                                                     ${ZYP_PCH_QT} <benchmark/benchmark.h>)
  target_precompile_headers(zyp_inspector_bench REUSE_FROM zyp_canvas_bench)
  target_precompile_headers(zyp_help_bench REUSE_FROM zyp_canvas_bench)
endif()

# Each target's AUTOMOC file is empty where moc's output is included by the sources themselves, as
# in the tests and benchmarks; loading the header into it costs more than the file.
foreach(target zyp_core_tests ${ZYP_APP_TEST_TARGETS} ${donor} zyp_bench zyp_grading_bench
               zyp_canvas_bench zyp_inspector_bench zyp_help_bench)
  if(TARGET ${target})
    get_target_property(target_dir ${target} BINARY_DIR)
    set_source_files_properties(${target_dir}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endforeach()
