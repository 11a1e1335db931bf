# VELSPAN_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer over the whole build, for the
# second test build (scripts/test.sh builds it with clang at -O1). The first UB report aborts, so
# it fails its test instead of scrolling past; ASan stops at its first report anyway.
option(VELSPAN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# VELSPAN_WERROR: warnings fail the build (CI sets it; a player's newer compiler should not).
option(VELSPAN_WERROR "Treat compiler warnings as errors" OFF)

if(VELSPAN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELSPAN_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback from the whole game, not only from the fuzz targets; sanitizers catch the faults.
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(VELSPAN_SANITIZE ON)
endif()

if(VELSPAN_SANITIZE)
  set(velspan_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # After the build type's own flags, so these win: -O1 keeps the run fast, line tables keep
  # reports readable without full debug information.
  add_compile_options(${velspan_sanitizers} -O1)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-gline-tables-only)
  else()
    add_compile_options(-g1)
  endif()
  add_link_options(${velspan_sanitizers})
endif()

if(VELSPAN_WERROR)
  add_compile_options(-Werror)
endif()
