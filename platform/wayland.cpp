#include "platform/wayland.h"

#include <QGuiApplication>

namespace modPlataforma {

namespace {

// Qt's Wayland plugins are all named so (wayland, wayland-egl...).
bool EnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

bool PuedeColocarVentanas() { return !EnWayland(); }

}  // namespace modPlataforma
