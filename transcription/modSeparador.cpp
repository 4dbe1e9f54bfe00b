#include "transcription/modSeparador.h"

namespace modSeparador {

QString strNombre;
QString strSilabas;
QString strGrupo;
quint8 bytPos = 0;

void (*fnGrupoObservado)(const QString& grupo) = nullptr;

namespace {

// A walk counts its position in 8 bits and ends one past its last position, so 254
// is the furthest position it can examine; 255 is the furthest a position can hold.
constexpr int UltimaPosicion = 254;
constexpr int PosicionMaxima = 255;

// clazy:excludeall=non-pod-global-static (constant letters from QStringLiteral: nothing is built at start-up)
const QString N = QStringLiteral("N");
const QString E = QStringLiteral("E");
const QString I = QStringLiteral("I");
const QString U = QStringLiteral("U");
const QString H = QStringLiteral("H");
const QString L = QStringLiteral("L");
const QString R = QStringLiteral("R");
const QString G = QStringLiteral("G");
const QString Q = QStringLiteral("Q");
const QString Blanco = QStringLiteral(" ");

// Character at a 1-based position as a one-character text; empty outside the text.
QString Letra(const QString& texto, qsizetype posicion)
{
    if (posicion < 1 || posicion > texto.size())
        return QString();
    return QString(texto.at(posicion - 1));
}

// Romaji followed by the separator, as the rules that end a syllable write it.
QString Silaba(const char* romaji) { return QLatin1String(romaji) + Separador; }

// One character at a time, so the text keeps its length: ß stays ß.
QString Mayusculas(QString texto)
{
    for (QChar& c : texto)
        c = c.toUpper();
    return texto;
}

// Only the blank counts: tabs and other spaces are letters to the splitter.
QString RecortarBlancos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

bool EsVocalCopia(QString texto) { return EsVocal(texto); }

// A jump cannot carry an 8-bit position past 255.
void Avanzar(quint8& pos, int pasos) { pos = quint8(qMin(int(pos) + pasos, PosicionMaxima)); }

}  // namespace

bool EsVocal(QString& texto)
{
    struct Clase {
        char16_t vocal;
        const char16_t* miembros;
    };
    static const Clase clases[] = {
        {u'A', u"AÁÀ"}, {u'E', u"EÉÈ"}, {u'I', u"IÍÌ"}, {u'O', u"OÓÒ"}, {u'U', u"UÚÙÜ"},
    };
    if (texto.isEmpty())
        return false;
    const char16_t primera = texto.at(0).unicode();
    for (const Clase& clase : clases) {
        for (const char16_t* m = clase.miembros; *m; ++m) {
            if (primera == *m) {
                texto = QString(QChar(clase.vocal));
                return true;
            }
        }
    }
    return false;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the walk over the name, step by step
void SepararSilabas(QString& nombre)
{
    strNombre = nombre;
    nombre = Mayusculas(nombre);
    QString anterior = L;  // matches none of the look-behind tests
    strSilabas.clear();
    strGrupo.clear();
    nombre = RecortarBlancos(nombre);

    // The last group must end with a separator even after a final consonant.
    if (nombre.isEmpty() || (Letra(nombre, nombre.size()) != N && !EsVocalCopia(Letra(nombre, nombre.size()))))
        nombre += Separador;

    // Longer texts are walked only as far as the 8-bit position reaches; the group
    // still open there is left out, as after a final QU.
    const int longitud = int(qMin<qsizetype>(nombre.size(), UltimaPosicion));
    for (bytPos = 1; bytPos <= longitud; ++bytPos) {
        QString letra = Letra(nombre, bytPos);
        QString siguiente = Letra(nombre, bytPos + 1);

        if (EsVocal(letra)) {
            if (anterior == G) {
                // GÜ and GU before a plain E or I sound the U; GUE and GUI do not.
                const QString tecleada = Letra(nombre, bytPos);
                if (tecleada == QStringLiteral("Ü"))
                    letra = U + Separador;
                else if (tecleada == U)
                    letra = (siguiente == E || siguiente == I) ? U : U + Separador;
                else
                    letra += Separador;
            } else if (anterior != Q) {
                letra += Separador;
            }
        } else if (letra == Blanco) {
            // An N left open by the blank is closed before the line break.
            letra = (anterior == N) ? Separador + Blanco + Separador : Blanco + Separador;
        } else if (letra == N && !EsVocal(siguiente) && siguiente != Blanco) {
            letra += Separador;
        }

        strGrupo += letra;
        anterior = letra;

        if (strGrupo.endsWith(Separador)) {
            if (fnGrupoObservado)
                fnGrupoObservado(strGrupo);
            ConvertirGrupo(strGrupo);
            strSilabas += strGrupo;
            strGrupo.clear();
        }
    }
}

void ConvertirGrupo(QString& grupo)
{
    const qsizetype limite = grupo.size() - 1;
    QString resultado;
    quint8 pos = 1;
    while (pos <= limite) {
        QString letra = Letra(grupo, pos);
        QString siguiente = Letra(grupo, pos + 1);
        ConvertirLetra(letra, siguiente, grupo, pos);
        resultado += letra;
        // Deletions shorten the group while it is walked, so the present length decides.
        if (pos == grupo.size() - 1 || pos == PosicionMaxima)
            break;
        ++pos;
    }
    grupo = resultado + Separador;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one case per letter, as one table
void ConvertirLetra(QString& letra, QString& siguiente, QString& grupo, quint8& pos)
{
    if (letra == N || EsVocalCopia(letra))
        return;

    const bool vocal = EsVocalCopia(siguiente);
    const char16_t c = letra.size() == 1 ? letra.at(0).unicode() : 0;
    switch (c) {
    case u'C':
        if (siguiente == E)
            letra = QStringLiteral("S");
        else if (siguiente == I)
            letra = QStringLiteral("SH");
        else if (vocal)
            letra = QStringLiteral("K");
        else if (siguiente == H) {
            if (EsVocalCopia(Letra(grupo, pos + 2))) {
                letra = QStringLiteral("CH");
                Avanzar(pos, 1);
            } else {
                letra = QStringLiteral("CHU");
                Avanzar(pos, 2);
            }
        } else
            letra = Silaba("KU");
        break;
    case u'D':
        letra = vocal ? QStringLiteral("D") : Silaba("DO");
        break;
    case u'B':
    case u'F':
    case u'K':
    case u'M':
    case u'P':
        if (!vocal)
            letra += U + Separador;
        break;
    case u'G':
        if (!vocal) {
            letra = Silaba("GU");
        } else {
            letra = (siguiente == E || siguiente == I) ? H : G;
            // Only a group that is all GUE or GUI loses its silent U.
            if (grupo == Silaba("GUE") || grupo == Silaba("GUI"))
                grupo.remove(QLatin1Char('U'));
        }
        break;
    case u'H':
        letra.clear();
        break;
    case u'J':
        if (vocal) {
            letra = H;
        } else {
            letra = Silaba("HU");
            Avanzar(pos, 1);
        }
        break;
    case u'L':
        if (siguiente == L) {
            if (EsVocalCopia(Letra(grupo, pos + 2))) {
                letra = QStringLiteral("J");
            } else {
                letra = Silaba("JU");
                siguiente = Separador;
            }
            Avanzar(pos, 1);
        } else {
            letra = vocal ? R : Silaba("RU");
        }
        break;
    case u'Ñ':
        letra = vocal ? QStringLiteral("NY") : Silaba("NYU");
        break;
    case u'Q':
        if (siguiente == U) {
            letra = QStringLiteral("K");
            grupo.remove(QLatin1Char('U'));
        } else {
            letra = Silaba("KU");
        }
        break;
    case u'R':
        if (siguiente == R) {
            const qsizetype primera = grupo.indexOf(QLatin1Char('R'));
            if (primera >= 0)
                grupo.remove(primera, 1);
        } else if (!vocal) {
            letra = Silaba("RU");
        }
        break;
    case u'S':
    case u'Z':
        if (siguiente == I)
            letra = QStringLiteral("SH");
        else
            letra = vocal ? QStringLiteral("S") : Silaba("SU");
        break;
    case u'T':
        letra = vocal ? QStringLiteral("T") : Silaba("TO");
        break;
    case u'V':
    case u'W':
        letra = vocal ? QStringLiteral("B") : Silaba("BU");
        break;
    case u'X':
        if (siguiente == I)
            letra = Silaba("KU") + QStringLiteral("SH");
        else if (vocal)
            letra = Silaba("KU") + QStringLiteral("S");
        else
            letra = Silaba("KU") + Silaba("SU");
        break;
    case u'Y':
        letra = vocal ? QStringLiteral("J") : Silaba("I");
        break;
    default:
        break;
    }

    // A syllable just before the group's end gives back its separator: the group
    // gets exactly one at the end.
    if (siguiente == Separador && letra != Blanco && !letra.isEmpty())
        letra.chop(1);
}

}  // namespace modSeparador
