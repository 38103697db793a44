# assets/ -> build/assets/. Every output has a rule of its own, so only what changed is baked again.
set(sources ${CMAKE_SOURCE_DIR}/assets)
set(baked ${CMAKE_BINARY_DIR}/assets)
set(outputs)

macro(copy_asset from to)
  add_custom_command(OUTPUT ${baked}/${to} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${baked}/${to} DEPENDS ${from})
  list(APPEND outputs ${baked}/${to})
endmacro()

# The font keeps only the characters that the game can show, so it is cut again whenever a text may have changed.
find_file(KELVARO_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts/truetype/lxgw-wenkai REQUIRED)
file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${sources}/clips/*.yaml ${sources}/textfile/*.txt ${CMAKE_SOURCE_DIR}/src/*.cpp
     ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${baked}/font.ttf
  COMMAND kelvaro-bake --font ${KELVARO_FONT} ${sources} ${CMAKE_SOURCE_DIR}/src ${baked}/font.ttf
  DEPENDS kelvaro-bake ${KELVARO_FONT} ${texts}
  COMMENT "Cutting the font")
list(APPEND outputs ${baked}/font.ttf)

# The save store wants a master database that opens; nothing is read from it.
find_program(KELVARO_SQLITE sqlite3 REQUIRED)
add_custom_command(
  OUTPUT ${baked}/rukDB_Master.db
  COMMAND ${KELVARO_SQLITE} ${baked}/rukDB_Master.db VACUUM
  COMMENT "Making the master database")
list(APPEND outputs ${baked}/rukDB_Master.db)

file(GLOB tables CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/textfile/*.txt)
foreach(table ${tables})
  copy_asset(${sources}/${table} ${table})
endforeach()

file(GLOB clipFiles CONFIGURE_DEPENDS ${sources}/clips/*.yaml)
foreach(clipFile ${clipFiles})
  cmake_path(GET clipFile STEM set)
  add_custom_command(
    OUTPUT ${baked}/clips/${set}.clips
    COMMAND kelvaro-bake ${sources} ${baked} ${set} > ${set}.clips.d
    DEPENDS kelvaro-bake ${clipFile} ${baked}/font.ttf
    DEPFILE ${set}.clips.d
    COMMENT "Baking ${set}")
  list(APPEND outputs ${baked}/clips/${set}.clips)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake)

add_custom_target(baked-assets ALL DEPENDS ${outputs})
