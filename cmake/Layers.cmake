# The game's layers, bottom first. A file may include the headers of its own layer and of the layers
# below it, never of a layer above: each layer compiles with the include folders of those layers
# only (fl_layer_libraries), and the check cmake/CheckLayers.cmake, run by ./test, names any file
# that includes against the order.
#
# A layer is a list of folders (ending in /) and of files without their extension; a file belongs to
# the layer that names it, else to the layer of its folder.
set(FL_LAYERS rules solver engine settings services shell board pieces moves play quests progress launch
              editor)

# The pure rules core: level record, tile vocabulary, picture table, path tracing, the board's state
# and undo. No engine.
set(FL_LAYER_rules rules/)
set(FL_LAYER_solver solver/)
set(FL_LAYER_engine engine/)
# The stored settings and the configured values, read by every screen and service.
set(FL_LAYER_settings settings/)
set(FL_LAYER_services services/)
set(FL_LAYER_shell shell/)
set(FL_LAYER_board board/)
set(FL_LAYER_pieces pieces/)
set(FL_LAYER_moves moves/)
set(FL_LAYER_play play/)
set(FL_LAYER_quests quests/)
set(FL_LAYER_progress progress/)
# The start-up: makes the objects kept for the whole run (hub, sound, pools) and connects the hub's
# services to the screens.
set(FL_LAYER_launch launch/)
set(FL_LAYER_editor editor/)

# Includes against the order that are allowed, each "FILE -> HEADER"; none is left. The list only
# shrinks: the check fails on a new include against the order, and on an entry that no longer occurs.
set(FL_LAYER_BACK_EDGES)
