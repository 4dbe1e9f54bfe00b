// Start-up of the program: its own main(), compiled in unchanged, up to the main
// window's first painted frame.
#include "bench/primer_cuadro.h"

#define main ArranqueDelPrograma
#include "main.cpp"  // NOLINT(bugprone-suspicious-include): the program's own main(), renamed
#undef main

namespace {
void Vigilar() { AlPrimerCuadro(); }
}  // namespace
// Runs as soon as main() has made its QApplication.
Q_COREAPP_STARTUP_FUNCTION(Vigilar)

int main() { return ArranqueDelPrograma(); }
