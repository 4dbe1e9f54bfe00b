#pragma once
// How the fuzzers read their input, and how the seeds are written in the same code
// (fuzz/semillas/generar.cpp). The transcription's fuzzer reads a text: each byte a
// letter, or a raw 16-bit code in the next two. The sheet's fuzzers read a syllable
// string: each byte a piece of it (a glyph's name, a blank that opens a line, an empty
// syllable, a name without glyph, a separator left out, a raw 16-bit code), or a
// letter of a name for the splitter.
#include "transcription/modSeparador.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace modEntradas {

// The glyph names and, for the rest, what a malformed string can hold.
inline const char* const Glifos[] = {
    "A",  "BA", "BE", "BI",  "BO",  "BU",  "CHA", "CHE", "CHI", "CHO", "CHU", "DA", "DE", "DI", "DO", "DU", "E",
    "FA", "FE", "FI", "FO",  "FU",  "GA",  "GE",  "GI",  "GO",  "GU",  "HA",  "HE", "HI", "HO", "HU", "I",  "JA",
    "JE", "JI", "JO", "JU",  "KA",  "KE",  "KI",  "KO",  "KU",  "MA",  "ME",  "MI", "MO", "MU", "N",  "NA", "NE",
    "NI", "NO", "NU", "NYA", "NYE", "NYI", "NYO", "NYU", "O",   "PA",  "PE",  "PI", "PO", "PU", "RA", "RE", "RI",
    "RO", "RU", "SA", "SE",  "SHI", "SO",  "SU",  "TA",  "TE",  "TI",  "TO",  "TU", "U"};
constexpr int NumGlifos = int(std::size(Glifos));
inline const char* const Ajenas[] = {"SI", "GUE",      "X",   "ka",   "KA ", " KA",        "YA",        "TSU",  "NN",
                                     "  ", "\xc3\x81", "A B", "../A", "A/",  ":/glifos/A", "glifos/KA", "HU\t", "Ñ"};
constexpr int NumAjenas = int(std::size(Ajenas));
// The transcription's text: raw 16-bit values almost never hit a letter, so most bytes
// pick one of these. Bytes below CodigoCeroTexto pick a letter, that one code 0, the
// others take the next two bytes as any 16-bit value, surrogate halves included.
inline const char16_t LetrasTexto[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                      u"ÁÀÉÈÍÌÓÒÚÙÜÑáàéèíìóòúùüñ"
                                      u"aegilnoqru   "
                                      u"ßÿÂÇ\t·";
constexpr int NumLetrasTexto = int(std::size(LetrasTexto)) - 1;
constexpr uint8_t CodigoCeroTexto = 0xDF;
constexpr uint8_t CodigoCrudoTexto = 0xE0;

inline QString Texto(const uint8_t* datos, size_t tamano)
{
    QString texto;
    for (size_t i = 0; i < tamano; ++i) {
        const uint8_t b = datos[i];
        if (b == CodigoCeroTexto) {
            texto += QChar(0);
        } else if (b < CodigoCrudoTexto) {
            texto += QChar(LetrasTexto[b % NumLetrasTexto]);
        } else if (i + 2 < tamano) {
            texto += QChar(char16_t(datos[i + 1] | (datos[i + 2] << 8)));
            i += 2;
        }
    }
    return texto;
}

// Letters for the names of the sheet's fuzzers.
inline const char16_t Letras[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÜÑáéíóúüñaeglnoqru     -'1ç";
constexpr int NumLetras = int(std::size(Letras)) - 1;

// The byte ranges of the code, for the seeds: below CodigoLinea a glyph (its byte modulo
// NumGlifos), then a blank, an empty syllable, a name without glyph (modulo NumAjenas),
// a glyph without its separator, and from CodigoCrudo on a raw code in the next two bytes.
constexpr uint8_t CodigoLinea = 0xC0;
constexpr uint8_t CodigoVacia = 0xD0;
constexpr uint8_t CodigoAjena = 0xD8;
constexpr uint8_t CodigoSinSeparador = 0xE0;
constexpr uint8_t CodigoCrudo = 0xF0;

inline QString Silabas(const uint8_t* datos, size_t tamano)
{
    QString s;
    for (size_t i = 0; i < tamano; ++i) {
        const uint8_t c = datos[i];
        if (c < CodigoLinea) {
            s += QLatin1String(Glifos[c % NumGlifos]) + modSeparador::Separador;
        } else if (c < CodigoVacia) {
            s += QStringLiteral(" ") + modSeparador::Separador;  // a new line
        } else if (c < CodigoAjena) {
            s += modSeparador::Separador;  // an empty syllable
        } else if (c < CodigoSinSeparador) {
            s += QString::fromUtf8(Ajenas[c % NumAjenas]) + modSeparador::Separador;
        } else if (c < CodigoCrudo) {
            s += QLatin1String(Glifos[c % NumGlifos]);  // its separator left out
        } else if (i + 2 < tamano) {
            s += QChar(char16_t(datos[i + 1] | (datos[i + 2] << 8)));
            i += 2;
        }
    }
    return s;
}

inline QString Nombre(const uint8_t* datos, size_t tamano)
{
    QString nombre;
    for (size_t i = 0; i < tamano; ++i)
        nombre += QChar(Letras[datos[i] % NumLetras]);
    return nombre;
}

}  // namespace modEntradas
