#pragma once
// What a folder holds, file by file, to tell whether a session changed anything in it: a
// file added, removed, rewritten or touched, or a folder whose entries changed, even
// when a file was made there and removed again.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

// Each entry under `raiz`, and `raiz` itself as ".", by its relative path: its kind,
// size and modification time. Links are listed, not followed.
inline QMap<QString, QString> Instantanea(const QString& raiz)
{
    const auto describir = [](const QFileInfo& f) {
        return QStringLiteral("%1, %2 bytes, modified %3")
            .arg(f.isSymLink() ? QStringLiteral("link")
                 : f.isDir()   ? QStringLiteral("folder")
                               : QStringLiteral("file"))
            .arg(f.size())
            .arg(f.lastModified().toString(Qt::ISODateWithMs));
    };
    QMap<QString, QString> entradas;
    const QDir dir(raiz);
    if (!dir.exists())
        return entradas;
    entradas.insert(QStringLiteral("."), describir(QFileInfo(raiz)));
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entradas.insert(dir.relativeFilePath(it.filePath()), describir(it.fileInfo()));
    }
    return entradas;
}

// What differs from `antes` to `despues`, one line an entry: "+ path: ..." (new),
// "- path: ..." (gone), "~ path: before -> after".
inline QStringList Cambios(const QMap<QString, QString>& antes, const QMap<QString, QString>& despues)
{
    QStringList cambios;
    for (auto a = antes.cbegin(); a != antes.cend(); ++a) {
        if (!despues.contains(a.key()))
            cambios << QStringLiteral("- %1: %2").arg(a.key(), a.value());
        else if (despues.value(a.key()) != a.value())
            cambios << QStringLiteral("~ %1: %2 -> %3").arg(a.key(), a.value(), despues.value(a.key()));
    }
    for (auto d = despues.cbegin(); d != despues.cend(); ++d)
        if (!antes.contains(d.key()))
            cambios << QStringLiteral("+ %1: %2").arg(d.key(), d.value());
    return cambios;
}
