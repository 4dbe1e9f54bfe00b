#pragma once
// The 81 katakana pictures, compiled into the program and found by syllable name.
#include <QImage>
#include <QString>
#include <stdexcept>

namespace modKatakana {

class GlifoInexistente : public std::runtime_error {
public:
    explicit GlifoInexistente(const QString& nombre);
};

// Loads the glyph named by a syllable (KA, SHI, NYU) at its natural size
// (40 x 40 or 60 x 40 pixels). Throws GlifoInexistente for any other name.
QImage CargarGlifo(const QString& nombre);

}  // namespace modKatakana
