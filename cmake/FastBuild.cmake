# What halves the processor time of a clean build: precompiled Qt headers and unity builds,
# given to every target of the project by one pass once all targets are made
# (zorvath_fast_build at the end of the top-level CMakeLists), so a new target gets both.
#
# Precompiled headers. Parsing the Qt headers took a second or more of every source that
# includes the widgets; each kind of target now reuses one header precompiled for its kind
# (REUSE_FROM), so they are parsed a handful of times a build.
#
# A target's kind is what it sees of Qt: Qt Core only (the records, the rules of the rooms) or the
# widgets. The rules targets get no widget header, so the layers still hold: a rules file that
# names a widget class does not compile.
#
# GCC takes a precompiled header only where the macros it reads are defined as they were when it
# was made. Qt Test's headers read macros that differ from one test program to the next (its
# build and source folders, the modules it links), so they stay out: a test parses them on top
# of the header of its kind, a quarter of a second. -Winvalid-pch (added by CMake) and -Werror
# make a header that would not be taken an error, not a silent slowdown.
#
# ZORVATH_PCH=OFF builds without them (the sanitizer build of CI does, so that a header that
# forgets an include of its own still fails there); clang builds (the fuzzers) go without, as
# clang takes a precompiled header only with the very same macros.
#
# Unity builds. A library's or a program's sources are compiled eight to a unit, which halves the
# time of its sources (each unit loads the precompiled header once). Helpers of different files
# therefore need different names even in anonymous namespaces. A target whose files cannot share
# a unit sets UNITY_BUILD OFF itself; ZORVATH_UNITY=OFF builds file by file, for a developer who
# rebuilds one file over and over.
option(ZORVATH_PCH "Precompile the Qt headers" ON)
option(ZORVATH_UNITY "Compile the sources of a target eight to a unit" ON)

set(zorvath_pch_core_headers
  <algorithm> <array> <functional> <memory> <optional> <string> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject> <QRegularExpression>
  <QSet> <QString> <QStringList> <QTextStream>)
set(zorvath_pch_widgets_headers ${zorvath_pch_core_headers}
  <QApplication> <QColor> <QElapsedTimer> <QEvent> <QFont> <QFrame> <QImage> <QKeyEvent> <QLabel>
  <QLineEdit> <QLinearGradient> <QMouseEvent> <QPainter> <QPainterPath> <QPixmap>
  <QPlainTextEdit> <QPointer> <QPushButton> <QRadialGradient> <QTimer> <QWidget>)

# The Qt modules whose headers TARGET sees: those it links and those reached through the public
# links of what it links; "pthread" among them when one of those compiles it with -pthread
# (GStreamer's flags do), which defines _REENTRANT for the headers.
function(_zorvath_qt_modules target out)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen "")
  set(modules "")
  get_target_property(options ${target} COMPILE_OPTIONS)
  while(pending)
    list(POP_FRONT pending item)
    # A generator expression (a link only, a condition) adds no headers here.
    if(item MATCHES "\\$<" OR item IN_LIST seen)
      continue()
    endif()
    if(NOT TARGET "${item}")
      # A target imported in a folder of its own: its flags are not known here.
      if(item MATCHES "::")
        set(${out} unknown PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    list(APPEND seen "${item}")
    if(item MATCHES "^Qt6?::([A-Za-z]+)$")
      list(APPEND modules ${CMAKE_MATCH_1})
    endif()
    get_target_property(more_options "${item}" INTERFACE_COMPILE_OPTIONS)
    if(more_options)
      list(APPEND options ${more_options})
    endif()
    get_target_property(links "${item}" INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  if("-pthread" IN_LIST options)
    list(APPEND modules pthread)
  endif()
  list(REMOVE_DUPLICATES modules)
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

function(_zorvath_targets_in dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _zorvath_targets_in("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The target that makes the header of one kind: one empty source, the same flags as the targets
# that reuse it, the modules of the kind.
function(_zorvath_pch_host kind modules headers)
  set(host zorvath_pch_${kind})
  if(TARGET ${host})
    return()
  endif()
  set(source "${CMAKE_BINARY_DIR}/pch/${kind}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// The precompiled headers of the ${kind} targets.\n")
  add_library(${host} OBJECT "${source}")
  set(qt_targets "")
  foreach(module IN LISTS modules)
    if(module STREQUAL "pthread")
      target_compile_options(${host} PRIVATE -pthread)
    else()
      list(APPEND qt_targets Qt6::${module})
    endif()
  endforeach()
  target_link_libraries(${host} PRIVATE zorvath_flags ${qt_targets})
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

# True when AUTOMOC's mocs_compilation.cpp of TARGET stays empty: every header of its sources
# that moc reads has its moc file included by a source (as the rooms and the tests do). Loading
# a precompiled header costs a quarter of a second, compiling the empty file a twentieth; a
# wrong guess costs time, never a build.
function(_zorvath_mocs_empty target out)
  set(${out} FALSE PARENT_SCOPE)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(headers "")
  set(bodies "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}")
    if(source MATCHES "\\.h$")
      list(APPEND headers "${source}")
    elseif(source MATCHES "\\.cpp$")
      list(APPEND bodies "${source}")
      # moc reads the header beside a source too, listed or not.
      string(REGEX REPLACE "\\.cpp$" ".h" beside "${source}")
      list(APPEND headers "${beside}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  foreach(header IN LISTS headers)
    if(NOT EXISTS "${header}")
      continue()
    endif()
    file(STRINGS "${header}" macros REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
    if(NOT macros)
      continue()
    endif()
    cmake_path(GET header STEM stem)
    set(included FALSE)
    foreach(body IN LISTS bodies)
      if(EXISTS "${body}")
        file(STRINGS "${body}" includes REGEX "#include [\"<]moc_${stem}\\.cpp[\">]" LIMIT_COUNT 1)
        if(includes)
          set(included TRUE)
          break()
        endif()
      endif()
    endforeach()
    if(NOT included)
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# A unity build for every target with more than one C++ source that does not refuse one.
function(_zorvath_unity target)
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity STREQUAL "unity-NOTFOUND")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()

# Gives every C++ target of the project its unity build and the precompiled header of its kind;
# called once, after every target is made.
function(zorvath_fast_build)
  _zorvath_targets_in("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^zorvath_pch_")
      continue()
    endif()
    if(ZORVATH_UNITY)
      _zorvath_unity(${target})
    endif()
    if(NOT ZORVATH_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused)
      continue()
    endif()
    _zorvath_qt_modules(${target} modules)
    if(NOT "Core" IN_LIST modules OR "unknown" IN_LIST modules)
      continue()
    endif()
    if("Widgets" IN_LIST modules)
      set(kind widgets)
      set(kind_modules Core Gui Widgets)
      set(headers ${zorvath_pch_widgets_headers})
    else()
      set(kind core)
      set(kind_modules Core)
      set(headers ${zorvath_pch_core_headers})
    endif()
    if("pthread" IN_LIST modules)
      string(APPEND kind _pthread)
      list(APPEND kind_modules pthread)
    endif()
    _zorvath_pch_host(${kind} "${kind_modules}" "${headers}")
    target_precompile_headers(${target} REUSE_FROM zorvath_pch_${kind})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      _zorvath_mocs_empty(${target} empty)
      if(empty)
        get_target_property(build_dir ${target} BINARY_DIR)
        set_source_files_properties("${build_dir}/${target}_autogen/mocs_compilation.cpp"
          TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()
