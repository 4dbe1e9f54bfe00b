#include "frmAcerca.h"

void frmAcerca::MostrarModal() {}
