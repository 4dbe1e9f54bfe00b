// The 16-bit rule at its edges: rounding halves to even, the last values that fit, and
// what the two policies give for the first that do not, infinities and NaN.
#include "platform/plataforma.h"

#include <QtTest>
#include <limits>

class PruebaEnteros : public QObject {
    Q_OBJECT

private slots:
    void entero16_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<bool>("cabe");
        QTest::addColumn<int>("entero");   // what Entero gives when it fits
        QTest::addColumn<int>("acotado");  // what EnteroAcotado gives
        constexpr double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("half rounds down to even") << 2.5 << true << 2 << 2;
        QTest::newRow("half rounds up to even") << 3.5 << true << 4 << 4;
        QTest::newRow("negative half") << -2.5 << true << -2 << -2;
        QTest::newRow("the largest") << 32767.4 << true << 32767 << 32767;
        QTest::newRow("half above the largest") << 32767.5 << false << 0 << 32767;
        QTest::newRow("the smallest") << -32768.5 << true << -32768 << -32768;
        QTest::newRow("below the smallest") << -32769.0 << false << 0 << -32768;
        QTest::newRow("infinity") << inf << false << 0 << 32767;
        QTest::newRow("minus infinity") << -inf << false << 0 << -32768;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << 0 << -32768;
    }

    void entero16()
    {
        QFETCH(double, valor);
        QFETCH(bool, cabe);
        QFETCH(int, entero);
        QFETCH(int, acotado);
        const std::optional<qint16> r = modPlataforma::Entero<qint16>(valor);
        QCOMPARE(r.has_value(), cabe);
        if (cabe)
            QCOMPARE(int(*r), entero);
        QCOMPARE(int(modPlataforma::EnteroAcotado<qint16>(valor)), acotado);
    }

    void entero32()
    {
        QCOMPARE(modPlataforma::Entero<qint32>(2147483647.0), std::optional<qint32>(2147483647));
        QVERIFY(!modPlataforma::Entero<qint32>(2147483647.5));
        QCOMPARE(modPlataforma::EnteroAcotado<qint32>(-3e9), std::numeric_limits<qint32>::min());
    }
};

QTEST_GUILESS_MAIN(PruebaEnteros)
#include "tst_enteros.moc"
