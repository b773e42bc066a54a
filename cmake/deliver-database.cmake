# Puts an empty Database.db and a database.ini naming it beside the program,
# only when neither of them is there yet.
set(_db "${BIN_DIR}/Database.db")
set(_ini "${BIN_DIR}/database.ini")
if(NOT EXISTS "${_db}" AND NOT EXISTS "${_ini}")
  file(WRITE "${_db}" "")
  file(WRITE "${_ini}" "${_db}\r\n")
endif()
