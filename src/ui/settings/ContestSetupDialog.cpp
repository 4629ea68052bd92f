#include "ContestSetupDialog.h"
