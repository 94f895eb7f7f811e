// Nothing of Qt outlives the application: the pictures and icons that the
// program keeps for its windows go with the QApplication that made them, so
// a second application (a test's, or a plugin host's) decodes its own.
#include "forms/app.h"
#include "forms/picture.h"

#include <QApplication>
#include <QtTest>

namespace {
const QString Tick = QStringLiteral(":/pictures/tick.bmp");

// What the first application was given.
struct Kept {
    qint64 picture = 0, icon = 0;
};
} // namespace

class LifetimeTest : public QObject {
    Q_OBJECT
public:
    LifetimeTest(bool first, Kept& kept) : first_(first), kept_(kept) {}

private slots:
    void picturesGoWithTheApplication()
    {
        const qint64 picture = forms::LoadPicture(Tick).cacheKey();
        const qint64 icon = forms::App::icon().cacheKey();
        // Within one application, one decoding serves every call.
        QCOMPARE(forms::LoadPicture(Tick).cacheKey(), picture);
        QCOMPARE(forms::App::icon().cacheKey(), icon);
        if (first_) {
            kept_ = {picture, icon};
            return;
        }
        QVERIFY2(picture != kept_.picture, "a picture outlived the application that decoded it");
        QVERIFY2(icon != kept_.icon, "an icon outlived the application that made it");
    }

private:
    bool first_;
    Kept& kept_;
};

int main(int argc, char* argv[])
{
    Kept kept;
    int failures = 0;
    for (const bool first : {true, false}) {
        QApplication app(argc, argv);
        LifetimeTest test(first, kept);
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

#include "test_lifetime.moc"
