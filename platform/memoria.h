#pragma once
// What the program remembers: nothing from one run to the next, and within a run the
// folder the user last saved a file in.
#include <QString>

namespace modPlataforma {

// The toolkit keeps no settings either (its file dialog writes its history and last
// folder to ~/.config/QtProject.conf when it closes): their place becomes one in the
// program's own resources, which are read-only, so that nothing is created or written
// anywhere. Before the first dialog.
void SinAjustes();

// The folder a save dialog opens in: that of the last file saved in this run through
// either save dialog, while it is still there; `porOmision` until then.
QString CarpetaDeGuardado(const QString& porOmision);
// Remembers where a save dialog was told to save `archivo`.
void RecordarGuardado(const QString& archivo);

}  // namespace modPlataforma
