#include "frmImprimir.h"

void frmImprimir::MostrarModal() {}
void frmImprimir::Imprimir() {}
