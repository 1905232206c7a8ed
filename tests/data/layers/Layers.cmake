# Two layers for the layer check's own test: low may not include high.
set(FL_LAYERS low high)
set(FL_LAYER_low low/)
set(FL_LAYER_high high/)
set(FL_LAYER_BACK_EDGES
  "low/Listed.cpp -> high/Top.h"
  "low/Gone.cpp -> high/Top.h")
