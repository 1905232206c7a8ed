#include "../high/Top.h"
