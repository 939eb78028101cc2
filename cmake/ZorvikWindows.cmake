# zorvik.exe for Windows: a GUI program (no console) carrying the program
# icon and its version in its resources. ZORVIK_ICO is the icon file, written
# by the icon renderer of a Linux build (zorvik_icons --ico FILE).
set(ZORVIK_ICO "" CACHE FILEPATH "The program icon as a Windows .ico")
set(ZORVIK_COPYRIGHT "Copyright (C) 2026 Zorvik developers" CACHE STRING
  "The copyright line of the program's version resource")
if(NOT EXISTS "${ZORVIK_ICO}")
  message(FATAL_ERROR "ZORVIK_ICO must name the program icon (.ico)")
endif()
set_target_properties(zorvik PROPERTIES WIN32_EXECUTABLE ON)
configure_file(packaging/windows/zorvik.rc.in ${CMAKE_CURRENT_BINARY_DIR}/zorvik.rc @ONLY)
target_sources(zorvik PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/zorvik.rc)
