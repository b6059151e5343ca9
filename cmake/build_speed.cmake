# Build speed: ccache when it is installed, and precompiled headers (the
# toolkit, wxSQLite3, SQLite, the standard library and GoogleTest) for the
# targets with many files.

option(QUON_CCACHE "Compile through ccache when it is installed" ON)
option(QUON_PCH "Precompile the toolkit, SQLite and GoogleTest headers" ON)

if(QUON_CCACHE)
  find_program(QUON_CCACHE_PROGRAM ccache)
  if(QUON_CCACHE_PROGRAM)
    # Paths below the source folder are hashed relative to it, and the
    # working folder of the compiler is left out of the hash: a clone in
    # another folder finds the objects compiled in this one.  Precompiled
    # headers are taken by their content.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${QUON_CCACHE_PROGRAM})
    if(QUON_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # ccache takes clang's precompiled headers only without a time stamp.
      add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
endif()

set(QUON_PCH_STANDARD <algorithm> <cstdint> <cstring> <functional> <map> <memory> <optional> <set> <string>
    <unordered_map> <vector>)
set(QUON_PCH_CORE ${QUON_PCH_STANDARD} <wx/string.h> <wx/arrstr.h> <wx/datetime.h> <wx/filename.h>
    <wx/wxsqlite3.h> <sqlite3.h>)
set(QUON_PCH_WINDOWS ${QUON_PCH_CORE} <wx/button.h> <wx/checkbox.h> <wx/choice.h> <wx/dialog.h> <wx/frame.h>
    <wx/grid.h> <wx/panel.h> <wx/radiobox.h> <wx/stattext.h> <wx/textctrl.h> <wx/timer.h>)

# quon_precompile_headers(<target> CORE|WINDOWS [TESTS]): the target's files
# are compiled after the headers of the core (or of the windows), and of
# GoogleTest with TESTS.
function(quon_precompile_headers target kind)
  if(NOT QUON_PCH)
    return()
  endif()
  set(headers ${QUON_PCH_${kind}})
  if("TESTS" IN_LIST ARGN)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# quon_reuse_precompiled_headers(<target> <from>): the target (compiled
# with the same options) takes the precompiled headers of <from>.
function(quon_reuse_precompiled_headers target from)
  if(QUON_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
