# One test per level replay shipped under assets/ (any *.replay file): the real game plays the level
# headless from the replay on a fresh data folder, and the level runner checks what the replay's
# "expect" lines say and what every winning replay must show: completed once, "map-level" advanced,
# one LEVEL_START and one COMPLETE_LEVEL line for the level in analytics.jsonl and no FAIL_LEVEL,
# the coin credit, every star counted at the start taken, the treasure keys and hearts gained.
file(GLOB_RECURSE VELSPAN_LEVEL_REPLAYS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.replay)
foreach(replay ${VELSPAN_LEVEL_REPLAYS})
  get_filename_component(replay_name ${replay} NAME_WE)
  add_test(NAME replay.${replay_name} COMMAND velspan --headless --replay ${replay})
  set_tests_properties(replay.${replay_name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 120)
endforeach()
