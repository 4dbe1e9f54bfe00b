#pragma once
// Names as a user types them, with the text their sheet gives: its katakana (words
// joined by one ・) and its romaji (words joined by one blank), empty for a name that
// draws no sheet. One table for every test that reads that text back: the screen
// reader, the menu's copies offscreen and on a real X server.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace modNombres {

struct Nombre {
    const char* fila;
    QString nombre;
    QString katakana;
    QString romaji;
    bool servidorX;  // also typed on a real X server (each costs seconds there)
};

inline QList<Nombre> Tabla()
{
    QStringList vocales(6, QStringLiteral("A E I O U"));
    QStringList vocalesKatakana(6, QStringLiteral("ア・エ・イ・オ・ウ"));
    return {
        {"Juan Carlos", "Juan Carlos", "ヒュアン・カルロス", "HUAN KARUROSU", true},
        {"accents and ñ: José Muñoz", "José Muñoz", "ホセ・ムニョス", "HOSE MUNYOSU", true},
        {"accents: José María", "José María", "ホセ・マリア", "HOSE MARIA", false},
        {"ñ: Iñaki Muñoz", "Iñaki Muñoz", "イニャキ・ムニョス", "INYAKI MUNYOSU", false},
        {"four words: María de los Ángeles", "María de los Ángeles", "マリア・デ・ロス・アンヘレス",
         "MARIA DE ROSU ANHERESU", false},
        {"runs of blanks: Pilar  García   López", "Pilar  García   López", "ピラル・ガルシア・ロペス",
         "PIRARU GARUSHIA ROPESU", false},
        {"blanks at the ends:   Ana   Eva ", "  Ana   Eva ", "アナ・エバ", "ANA EBA", false},
        {"the 30-line sheet", vocales.join(u' '), vocalesKatakana.join(u'・'), vocales.join(u' '), false},
        {"refused: Jean-Luc", "Jean-Luc", "", "", false},
        {"a syllable without glyph: Salguero", "Salguero", "", "", false},
    };
}

enum class Filas {
    Todas,      // every name, also those that draw no sheet
    ConHoja,    // the names that draw a sheet
    ServidorX,  // the few typed on a real X server
};

// Adds the columns "nombre", "katakana" and "romaji" and a row for each name asked for.
inline void AnadirFilas(modNombres::Filas cuales)
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("katakana");
    QTest::addColumn<QString>("romaji");
    for (const Nombre& n : Tabla()) {
        if ((cuales == Filas::ConHoja && n.katakana.isEmpty()) || (cuales == Filas::ServidorX && !n.servidorX))
            continue;
        QTest::newRow(n.fila) << n.nombre << n.katakana << n.romaji;
    }
}

}  // namespace modNombres
