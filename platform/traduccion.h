#pragma once
// The toolkit's own texts and formats in Spanish, whatever the user's locale: the
// buttons of the message boxes, the file and print dialogs, the text boxes' context
// menus, and the numbers, dates, sizes and file types those dialogs show.

namespace modPlataforma {

// Installs Qt's Spanish catalogue (qtbase_es, in Qt's translations folder) and the
// program's own for the texts it lacks, makes es_ES the default locale, and has every
// file dialog write its sizes and dates in it. False when Qt's catalogue is not
// installed; the rest is done all the same.
bool InstalarTraduccion();

}  // namespace modPlataforma
