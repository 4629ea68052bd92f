#include "CatalogueDialog.h"
