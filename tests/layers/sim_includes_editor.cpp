// Must not build: the simulation sits below the editor and cannot see it.
#include "editor/workspace.h"
