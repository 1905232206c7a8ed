#include "Base.h"
#include "high/Top.h"
