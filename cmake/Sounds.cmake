# assets/sounds/ -> build/assets/sounds/; see docs/sounds.md. Included by Assets.cmake, to whose outputs it adds.
find_file(KELVARO_INSTRUMENTS FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
find_file(KELVARO_NOISES FluidR3_GS.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
set(renderer ${CMAKE_SOURCE_DIR}/tools/sounds/render)
set(table ${sources}/sounds/recipes.txt)
set(registry ${CMAKE_SOURCE_DIR}/src/game/sound/SoundTable.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${registry})

# An asset is levelled for the highest volume that the game plays it at.
file(STRINGS ${registry} rows REGEX "VOLME_")
foreach(row IN LISTS rows)
  if(row MATCHES ", *\"([^\"]+)\".*VOLME_([0-9]+)")
    if(NOT volumeOf${CMAKE_MATCH_1} GREATER CMAKE_MATCH_2)
      set(volumeOf${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
  endif()
endforeach()

# Each recipe gets a file of its own, touched only when it differs, so that editing one renders only that one.
file(READ ${table} text)
string(REGEX REPLACE " *#[^\n]*" "" text "${text}")
string(REGEX MATCHALL "[^ \n][^\n]*(\n [^\n]*)*" recipes "${text}")
foreach(recipe IN LISTS recipes)
  string(REGEX MATCH "^[^ \n]+" name "${recipe}")
  string(REGEX MATCHALL "[^ ]+\\.abc" scores "${recipe}")
  list(TRANSFORM scores PREPEND ${sources}/sounds/)
  if(NOT DEFINED volumeOf${name})
    set(volumeOf${name} 100)
  endif()
  set(recipeFile ${CMAKE_BINARY_DIR}/recipes/${name})
  file(CONFIGURE OUTPUT ${recipeFile} CONTENT "${recipe}\n" @ONLY)
  add_custom_command(
    OUTPUT ${baked}/sounds/${name}.ogg
    COMMAND ${renderer} ${recipeFile} ${volumeOf${name}} ${baked}/sounds/${name}.ogg
            ${sources}/sounds ${KELVARO_INSTRUMENTS} ${KELVARO_NOISES}
    DEPENDS ${renderer} ${recipeFile} ${scores} ${sources}/sounds/instruments.txt
    COMMENT "Rendering ${name}")
  list(APPEND outputs ${baked}/sounds/${name}.ogg)
endforeach()
