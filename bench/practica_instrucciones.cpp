// The practice sheets' figures in instructions, for callgrind: the sheet and the page run
// once unmeasured (fonts, caches), then each measured function once under its own name:
//   valgrind --tool=callgrind --toggle-collect='(anonymous namespace)::MedirPractica(*'
//       practica_instrucciones
// counts one practice sheet of the 100-character name written as PDF, and
// MedirImprimir, MedirLista30 and MedirLista300 the A4 page IMPRIMIR makes of the same
// name and the class lists, one after the other in the same process.
#include "bench/lista_clase.h"
#include "bench/suelo.h"
#include "sheet/lamina.h"
#include "windows/margenes.h"
#include "windows/pagina.h"
#include "windows/practica.h"

#include <QApplication>
#include <cstdio>

namespace {

// NOLINTBEGIN(misc-use-anonymous-namespace): the names callgrind is told to count
__attribute__((noinline)) QByteArray MedirPractica(const QList<modPractica::Nombre>& nombre)
{
    return modPractica::Pdf(nombre, modPractica::Titulo(nombre));
}

__attribute__((noinline)) QByteArray MedirImprimir(const modLamina::Lamina& hoja, qint16 izquierdo, qint16 superior)
{
    return modVarios::PaginaPdf(hoja, izquierdo, superior);
}

__attribute__((noinline)) qsizetype MedirLista(int clases)
{
    modPractica::Lista lista(suelo::ListaDeClase(clases));
    lista.Avanzar(lista.Lineas());
    return modPractica::Pdf(lista.Nombres(), modPractica::Titulo(lista.Nombres())).size();
}
__attribute__((noinline)) qsizetype MedirLista30() { return MedirLista(1); }
__attribute__((noinline)) qsizetype MedirLista300() { return MedirLista(10); }
// NOLINTEND(misc-use-anonymous-namespace)

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const modPractica::Transcripcion t = modPractica::Transcribir(suelo::Nombre100);
    const std::optional<modLamina::Lamina> lamina = modLamina::Lamina::Disponer(t.silabas, true);
    if (t.rechazo != modPractica::Rechazo::Ninguno || !lamina)
        return 1;
    const modLamina::Lamina& hoja = *lamina;
    const modVarios::Margenes centrados = modVarios::MargenesCentrados(&hoja);
    const qint16 izquierdo = centrados.izquierdo;
    const qint16 superior = centrados.superior;
    const QList<modPractica::Nombre> nombre{{suelo::Nombre100, t.silabas}};
    // Once as they are, to load fonts and fill caches; then once each under its name.
    modPractica::Pdf(nombre, modPractica::Titulo(nombre));
    modVarios::PaginaPdf(hoja, izquierdo, superior);
    const qsizetype practica = MedirPractica(nombre).size();
    const qsizetype imprimir = MedirImprimir(hoja, izquierdo, superior).size();
    const qsizetype lista30 = MedirLista30();
    const qsizetype lista300 = MedirLista300();
    std::printf("bytes: practica %lld, imprimir %lld, lista de 30 %lld, lista de 300 %lld\n", (long long)practica,
                (long long)imprimir, (long long)lista30, (long long)lista300);
    return 0;
}
