/*
 * Converts a sheet's size from twips to millimetres, works out margins that centre it on the
 * paper, checks whether given margins leave room for it, and filters and reads typed numbers.
 * Margins are in centimetres while sheet and paper are compared in millimetres, hence the factors
 * of ten. A null sheet counts as one of zero size.
 */
#include "windows/margenes.h"
#include "platform/plataforma.h"
#include "transcription/alfabeto.h"

#include <cmath>

using namespace modPlataforma;

namespace modVarios {

const QString strTextoNoCabe = QStringLiteral(
    "El nombre es excesivamente largo o los márgenes superior e izquierdo tienen valores muy altos; por lo que es "
    "probable que no se imprima correctamente en la hoja. ¿Continuar?");

namespace {

constexpr double TwipsPorMilimetro = TwipsPorPulgada / 25.4;

bool EsCifra(QChar c) { return c >= u'0' && c <= u'9'; }

float AnchoDe(const modLamina::Lamina* lamina) { return lamina ? static_cast<float>(lamina->Ancho()) : 0.f; }
float AltoDe(const modLamina::Lamina* lamina) { return lamina ? static_cast<float>(lamina->Alto()) : 0.f; }

}  // namespace

float EnMilimetros(float twips) { return static_cast<float>(twips / TwipsPorMilimetro); }

qint16 MilimetrosEnteros(float twips)
{
    // No sheet comes near 32767 mm (over 30 m); the bounds only keep the result defined.
    return EnteroAcotado<qint16>(EnMilimetros(twips));
}

qint16 CalcularMargen(qint16 imagen, qint16 papel)
{
    // The difference of two 16-bit values needs 17 bits at worst; taken in 32 bits it
    // cannot overflow, and its twentieth always fits in 16 bits again.
    const qint32 resta = qint32(papel) - qint32(imagen);
    // Half the free space in centimetres, rounded up, since -floor(-x) is the ceiling: paper 210
    // and image 100 leave 110, so 5.5 becomes 6. An image larger than the paper can give a
    // negative margin: 210 less 250 gives -2.
    return static_cast<qint16>(-std::floor(-(resta / 2.0 / 10.0)));
}

Margenes MargenesCentrados(const modLamina::Lamina* lamina)
{
    return {CalcularMargen(MilimetrosEnteros(AnchoDe(lamina)), AnchoPapel),
            CalcularMargen(MilimetrosEnteros(AltoDe(lamina)), AltoPapel)};
}

// An exact fit passes: with 110 mm free, a left margin of 11 is accepted and 11.5 is not.
bool CabeEnLaPagina(const modLamina::Lamina* lamina, double left, double top)
{
    const float w = EnMilimetros(AnchoDe(lamina));
    const float h = EnMilimetros(AltoDe(lamina));
    return left >= 0 && top >= 0 && static_cast<float>(AnchoPapel - w) >= static_cast<float>(left * 10)
           && static_cast<float>(AltoPapel - h) >= static_cast<float>(top * 10);
}

void FiltrarCifra(qint16& codigo)
{
    // Code 8 is backspace; signs and the decimal point are refused along with letters.
    if ((codigo < u'0' || codigo > u'9') && codigo != 8) {
        codigo = 0;
        Pitido();
    }
}

// Reads the number at the start and ignores what follows: " 12.5cm" gives 12.5, and text without
// digits gives 0.
double LeerNumero(const QString& texto)
{
    const int n = static_cast<int>(texto.size());
    int i = 0;
    while (i < n && (texto[i] == u' ' || texto[i] == u'\t'))
        ++i;
    const int inicio = i;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-'))
        ++i;
    int cifras = 0;
    for (; i < n && EsCifra(texto[i]); ++i)
        ++cifras;
    if (i < n && texto[i] == u'.')
        for (++i; i < n && EsCifra(texto[i]); ++i)
            ++cifras;
    if (cifras == 0)
        return 0;
    QString numero = texto.mid(inicio, i - inicio);
    if (numero.endsWith(u'.'))
        numero.chop(1);
    // Either letter marks an exponent, so "1d2" becomes "1e2" and reads 100; without digits after
    // it, as in "2e", the letter is ignored.
    if (i < n && (texto[i] == u'e' || texto[i] == u'E' || texto[i] == u'd' || texto[i] == u'D')) {
        int j = i + 1;
        if (j < n && (texto[j] == u'+' || texto[j] == u'-'))
            ++j;
        const int primera = j;
        while (j < n && EsCifra(texto[j]))
            ++j;
        if (j > primera)
            numero += QLatin1Char('e') + texto.mid(i + 1, j - i - 1);
    }
    // Out of range it reads as infinity or 0, which the margins' checks then refuse or take.
    return numero.toDouble();
}

}  // namespace modVarios
