#include "quiz/kestrom.h"

// The Help menu: opens a secondary window and hands it the input.
void Kestrom::mnuHelp_Click() {}

void Kestrom::mnuAbout_Click() {}
