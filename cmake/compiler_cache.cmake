# Compiles through ccache when it is installed (and no other launcher is
# set).  Paths below the source folder are hashed relative to it and the
# working folder of the compiler is left out of the hash, so that a clone in
# another folder finds the objects compiled in this one.
option(QUON_CCACHE "Compile through ccache when it is installed" ON)
if(QUON_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(QUON_CCACHE_PROGRAM ccache)
  if(QUON_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        ${QUON_CCACHE_PROGRAM})
  endif()
endif()
