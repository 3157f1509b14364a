#include "app/startup.h"

int varloms_main(display_kind) { return 0; }
