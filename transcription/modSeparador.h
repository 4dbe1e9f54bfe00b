#pragma once
// Splits a Spanish name into Japanese syllables written in capital romaji.
#include <QString>

namespace modSeparador {

// Ends every syllable of a syllable string; code 0 can never be typed into a name.
inline const QString Separador = QString(QChar(u'\0'));

// State of the last call, kept for the subtitles redraw and the pronunciation notes.
extern QString strNombre;   // the name exactly as handed in
extern QString strSilabas;  // its syllable string
extern QString strGrupo;    // the group being collected
extern quint8 bytPos;       // position examined by SepararSilabas

bool EsVocal(QString& texto);
void SepararSilabas(QString& nombre);
void ConvertirGrupo(QString& grupo);
void ConvertirLetra(QString& letra, QString& siguiente, QString& grupo, quint8& pos);

// Called with each group just before SepararSilabas converts it; null unless a test
// wants to watch the grouping.
extern void (*fnGrupoObservado)(const QString& grupo);

}  // namespace modSeparador
