# The game's layers, lowest first. Each folder is one static library that links only the
# layers named after it (and, through them, everything below), so a source that calls into a
# higher layer cannot rely on it; cmake/CheckLayers.cmake checks, on each build and as the
# layers.* tests, every include line and every header the compiler reached, which also catches
# headers and tests. A new folder is its name in MR_LAYERS and one MR_LAYER_DEPS_ line naming
# the layers right below it.
# Folders on one line of the comment below are peers: they do not include each other.
#
#   engine, gameplay/board/model <- kit <- config <- database <- sdk <- global <- gameplay/board
#   <- gameplay/bag <- gameplay/map <- hall, shop, guide <- boot <- app
# gameplay/board/model holds the board's rules as plain C++: it includes nothing but the
# standard library (no engine, no scene), and the configuration's content checks use it too.
# A layer folder nested in another (gameplay/board/model in gameplay/board) is a library of its
# own; the outer one leaves its sources out.
set(MR_LAYERS engine gameplay/board/model kit config database sdk global gameplay/board
              gameplay/bag gameplay/map hall shop guide boot app)
set(MR_LAYER_DEPS_engine "")
set(MR_LAYER_DEPS_gameplay/board/model "")
set(MR_LAYER_DEPS_kit engine)
set(MR_LAYER_DEPS_config kit gameplay/board/model)
set(MR_LAYER_DEPS_database config)
set(MR_LAYER_DEPS_sdk database)
set(MR_LAYER_DEPS_global sdk)
set(MR_LAYER_DEPS_gameplay/board global)
set(MR_LAYER_DEPS_gameplay/bag gameplay/board)
set(MR_LAYER_DEPS_gameplay/map gameplay/bag)
set(MR_LAYER_DEPS_hall gameplay/map)
set(MR_LAYER_DEPS_shop gameplay/map)
set(MR_LAYER_DEPS_guide gameplay/map)
set(MR_LAYER_DEPS_boot hall shop guide)
set(MR_LAYER_DEPS_app boot)

# The library of a layer folder: mr_engine, mr_gameplay_board, ...
function(mr_layer_target out dir)
  string(REPLACE "/" "_" name "${dir}")
  set(${out} "mr_${name}" PARENT_SCOPE)
endfunction()

# Every layer below `dir` (its dependencies and theirs).
function(mr_layer_below out dir)
  set(result)
  set(todo ${MR_LAYER_DEPS_${dir}})
  while(todo)
    list(POP_FRONT todo d)
    if(NOT d IN_LIST result)
      list(APPEND result ${d})
      list(APPEND todo ${MR_LAYER_DEPS_${d}})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The layer each folder of tests/ tests: its sources may include that layer and those below
# (and the test helpers of such folders), and its program links only that layer's library.
# The folders under MR_TESTS_OF_app are end-to-end: they boot the main scene (tests/board's
# BoardGame plays it for the board, map, hall, shop, guide, allocs and lang programs). A new
# folder of tests/ is one more name on one of these lines.
set(MR_TESTS_OF_engine support engine render ui input text tween anim audio pool i18n save nav)
set(MR_TESTS_OF_kit kit kit_util kit_ui kit_widgets)
set(MR_TESTS_OF_gameplay/board/model gameplay)
set(MR_TESTS_OF_sdk sdk)
set(MR_TESTS_OF_gameplay/board database)
set(MR_TESTS_OF_guide catalogue)
set(MR_TESTS_OF_boot boot global)
set(MR_TESTS_OF_app app reliability window balance board map hall shop guide allocs lang)
# tools/ (the content check, the balance lab) and bench/ sit on top of the game: they may
# include every layer, and each other, but no layer includes them.
set(MR_TOOLS_LAYER app)
set(MR_BENCH_LAYER app)

# The layer a folder of tests/ tests; "" when the folder is not declared above.
function(mr_test_layer out folder)
  set(result "")
  foreach(dir ${MR_LAYERS})
    if(folder IN_LIST MR_TESTS_OF_${dir})
      set(result ${dir})
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
# Libraries besides the layers' own that a test program may link, and the layer each sits on.
set(MR_LIBRARY_LAYER_mr_test_support engine)
set(MR_LIBRARY_LAYER_mr_balance ${MR_TOOLS_LAYER})
