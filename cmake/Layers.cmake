# The game's layers, lowest first. Each folder is one static library that links only the
# layers named after it (and, through them, everything below), so a source that calls into a
# higher layer cannot rely on it; cmake/CheckLayers.cmake checks every include line on each build
# (and as the test layers.IncludesPointDown), which also catches headers. A new folder is its
# name in MR_LAYERS and one MR_LAYER_DEPS_ line naming the layers right below it.
# Folders on one line of the comment below are peers: they do not include each other.
#
#   engine <- kit <- config <- database <- sdk <- global <- gameplay/board <- gameplay/bag
#   <- gameplay/map <- hall, shop, guide <- boot <- app
set(MR_LAYERS engine kit config database sdk global gameplay/board gameplay/bag gameplay/map
              hall shop guide boot app)
set(MR_LAYER_DEPS_engine "")
set(MR_LAYER_DEPS_kit engine)
set(MR_LAYER_DEPS_config kit)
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
