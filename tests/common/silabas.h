#pragma once
#include <QString>

// Syllable strings written as they read: "·" ends a syllable, "␣" is a blank.
inline QString S(const QString& texto)
{
    QString s = texto;
    s.replace(QChar(u'·'), QChar(u'\0'));
    s.replace(QChar(u'␣'), QChar(u' '));
    return s;
}
