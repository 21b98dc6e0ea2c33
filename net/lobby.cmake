# The session lobby: the hidden-text cipher (velmora_hidden_text) and the lobby's statements on a
# MariaDB server (velmora_lobby).
find_package(OpenSSL REQUIRED)
pkg_check_modules(MARIADB REQUIRED IMPORTED_TARGET libmariadb)

add_library(velmora_hidden_text STATIC ${CMAKE_CURRENT_LIST_DIR}/hidden_text.cpp)
target_include_directories(velmora_hidden_text PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velmora_hidden_text PUBLIC OpenSSL::Crypto)

add_library(velmora_lobby STATIC
  ${CMAKE_CURRENT_LIST_DIR}/lobby_config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_db.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_password.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_worker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session_lobby.cpp
)
target_include_directories(velmora_lobby PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velmora_lobby PUBLIC velmora_hidden_text velmora_lobby_rows velmora_base OpenSSL::Crypto
                      PkgConfig::MARIADB)
