// A game file with the includes it may use: the engine's public headers and the rows below it.
#include "generator/GeneratorNew2.h"
#include "platform/Draw.h"
#include "platform/Engine.h"
#include "store/Database.h"

int GameUsesPublicHeaders() { return 0; }
