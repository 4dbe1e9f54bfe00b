#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"

namespace modVarios {

long lngPitidos = 0;

namespace {

void (*fnSonido)() = nullptr;

// Codes 0x80 to 0x9F, where Windows-1252 departs from Latin-1. Windows keeps the five
// codes it leaves undefined as the C1 controls of the same number.
const char16_t Tabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

qint16 CodigoWindows1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return qint16(u);
    for (int i = 0; i < 32; ++i) {
        if (Tabla80[i] == u)
            return qint16(0x80 + i);
    }
    return -1;
}

QChar CaracterWindows1252(qint16 codigo)
{
    if (codigo < 0 || codigo > 255)
        return QChar();
    if (codigo >= 0x80 && codigo < 0xA0)
        return QChar(Tabla80[codigo - 0x80]);
    return QChar(char16_t(codigo));
}

void FiltrarLetra(qint16& codigo, bool silencioso)
{
    if (codigo >= 0 && codigo <= 255) {
        const QChar mayuscula = CaracterWindows1252(codigo).toUpper();
        const qint16 codigoMayuscula = CodigoWindows1252(mayuscula);
        if (codigoMayuscula >= 65 && codigoMayuscula <= 90)
            return;
        QString copia(mayuscula);
        if (modSeparador::EsVocal(copia))
            return;
        if (mayuscula == QChar(u'Ñ') || codigo == 32 || codigo == 8)
            return;
    }
    codigo = 0;
    if (!silencioso)
        Pitido();
}

bool ValidarNombre(const QString& texto)
{
    // Every character is judged, however long the text: nothing unchecked may reach
    // the splitter.
    for (const QChar c : texto) {
        qint16 codigo = CodigoWindows1252(c);
        FiltrarLetra(codigo, true);
        if (codigo == 0)
            return false;
    }
    return true;
}

void Pitido()
{
    ++lngPitidos;
    if (fnSonido)
        fnSonido();
}

void EstablecerPitido(void (*sonido)()) { fnSonido = sonido; }

}  // namespace modVarios
