// A game file that names a backend header where it used to be, beside the public headers.
#include "platform/SdlDraw.h"

int GameIncludesOldBackendPath() { return 0; }
