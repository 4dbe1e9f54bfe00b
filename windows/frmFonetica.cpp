#include "frmFonetica.h"

void frmFonética::Mostrar() {}
void frmFonética::Ocultar() {}
