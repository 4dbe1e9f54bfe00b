#pragma once
// A folder on a file system of the test's own, through FUSE: every call is passed to a
// real folder behind it, except a folder's sync, which answers what the test says.
// It runs on a thread of the test, so that nothing stays mounted or running when the
// test ends, whatever happens to it.
#include <QString>
#include <QStringList>
#include <memory>

class CarpetaFuse {
public:
    // Mounts `fondo` on `punto` (both existing folders); false, with the reason in
    // `porQueNo`, when this system cannot.
    bool Montar(const QString& fondo, const QString& punto);
    void Desmontar();
    CarpetaFuse() = default;
    ~CarpetaFuse() { Desmontar(); }
    CarpetaFuse(const CarpetaFuse&) = delete;
    CarpetaFuse& operator=(const CarpetaFuse&) = delete;

    // What a folder's sync answers: 0, or an errno value.
    void ErrorAlSincronizar(int error);
    // The renames and folder syncs the file system was asked for, in order, with paths
    // from its root: "rename /a /b", "fsyncdir /".
    QStringList Llamadas() const;

    QString porQueNo;

    struct Estado;

private:
    std::shared_ptr<Estado> estado;
};
