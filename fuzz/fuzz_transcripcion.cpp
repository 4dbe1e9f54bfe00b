// Feeds arbitrary UTF-16 texts to the splitter and the name alphabet and checks what
// must hold for every text, typed or not.
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/entradas.h"
#include "fuzz/exigir.h"

using namespace modSeparador;
using modEntradas::Texto;

namespace {

bool EsVocalLlana(QChar c) { return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U'; }

void Separar(const QString& texto)
{
    QString argumento = texto;
    SepararSilabas(argumento);
    EXIGIR(strNombre == texto);
    EXIGIR(strSilabas.isEmpty() || strSilabas.endsWith(Separador));

    const qsizetype recorridos = qMin<qsizetype>(argumento.size(), 254);
    EXIGIR(int(bytPos) == recorridos + 1);
    if (argumento.size() <= 254) {
        // Fully walked: only a vowel right after Q can leave its group open.
        EXIGIR(strGrupo.isEmpty()
               || (strGrupo.size() >= 2 && strGrupo.at(strGrupo.size() - 2) == u'Q' && EsVocalLlana(strGrupo.back())));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QString texto = Texto(datos, tamano);

    // The whole-text check is silent and agrees with the check of each character.
    const long pitidos = modVarios::lngPitidos;
    const bool valido = modVarios::ValidarNombre(texto);
    EXIGIR(modVarios::lngPitidos == pitidos);
    bool cadaUno = true;
    for (const QChar c : texto) {
        qint16 codigo = modVarios::CodigoWindows1252(c);
        EXIGIR(codigo >= -1 && codigo <= 255);
        if (codigo >= 0)
            EXIGIR(modVarios::CaracterWindows1252(codigo) == c);
        modVarios::FiltrarLetra(codigo, true);
        cadaUno = cadaUno && codigo != 0;
    }
    EXIGIR(valido == cadaUno);

    Separar(texto);
    const QString silabas = strSilabas;
    const QString grupo = strGrupo;

    // A second call on the same name gives the same result: nothing carries over.
    Separar(texto);
    EXIGIR(strSilabas == silabas && strGrupo == grupo);

    // Case does not matter to the splitter.
    QString mayusculas = texto;
    for (QChar& c : mayusculas)
        c = c.toUpper();
    Separar(mayusculas);
    EXIGIR(strSilabas == silabas && strGrupo == grupo);

    // Any text at all may be handed to the group conversion.
    QString cualquiera = texto;
    ConvertirGrupo(cualquiera);
    EXIGIR(cualquiera.endsWith(Separador));
    return 0;
}
