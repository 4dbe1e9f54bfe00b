#include "platform/memoria.h"

#include <QFileInfo>
#include <QSettings>

namespace modPlataforma {

namespace {

// clazy:excludeall=non-pod-global-static (the module's own state, for the whole run)
QString carpetaUltima;

}  // namespace

void SinAjustes()
{
    // Qt opens its own settings in the native format whatever the default format is, so
    // a format of the program's own would not reach them; their folder does. A resource
    // folder cannot be made, so Qt gives up before any file, lock or folder (measured
    // also without ~/.config and as root, where a folder elsewhere would be made).
    for (const QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(formato, QSettings::UserScope, QStringLiteral(":/ajustes"));
}

QString CarpetaDeGuardado(const QString& porOmision)
{
    return !carpetaUltima.isEmpty() && QFileInfo(carpetaUltima).isDir() ? carpetaUltima : porOmision;
}

void RecordarGuardado(const QString& archivo) { carpetaUltima = QFileInfo(archivo).absolutePath(); }

}  // namespace modPlataforma
