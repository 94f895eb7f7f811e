// Our forms layer: default instances, Load and Unload, default and cancel
// buttons, message boxes, colour values, run-time errors.
#include "forms/app.h"
#include "forms/colors.h"
#include "forms/form.h"
#include "forms/msgbox.h"
#include "forms/picture.h"
#include "forms/runtime.h"
#include "forms/textbox.h"
#include "support/msgboxcatcher.h"
#include "support/windows.h"
#include "support/x11.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Log of what Probe's handlers ran, in order. init clears it before each test, and some tests
// clear it again after loading so that "load" is not counted.
QStringList events;

// Reads what a picture should show, by some road other than the one under test.
using Decoder = std::function<QImage(const QByteArray& file)>;

// Little-endian reads. Bytes 0x34 0x12 give word 0x1234, and dword combines two words, so 0x78
// 0x56 0x34 0x12 gives 0x12345678.
quint16 word(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
quint32 dword(const QByteArray& b, int at) { return word(b, at) | quint32(word(b, at + 2)) << 16; }

// Qt's own decoder for the format.
QImage qtDecoder(const QByteArray& file) { return QImage::fromData(file); }

// A one-image icon of 16 colours: colour rows, then the see-through mask, both bottom-up.
QImage decodeIco4(const QByteArray& file)
{
    // Offset 18 is the last field of the first directory entry after the 6-byte icon header, and
    // it holds where the bitmap header starts. The stored height counts colour rows and mask rows
    // together, so a 32×32 icon stores 64 and h becomes 32.
    const int dib = int(dword(file, 18));
    const int w = int(dword(file, dib + 4)), h = int(dword(file, dib + 8)) / 2;
    // Only a 4-bit image is decoded. Any other bit count gives a null image, which the test's
    // isNull check rejects.
    if (word(file, dib + 14) != 4)
        return {};
    // The palette follows the 40-byte bitmap header, and the colour rows follow the palette's 16
    // four-byte entries.
    const int palette = dib + 40, colours = palette + 16 * 4;
    // Rows are padded to 32 bits. For w = 20, a colour row is (80 + 31) / 32 * 4 = 12 bytes and a
    // mask row is (20 + 31) / 32 * 4 = 4 bytes.
    const int colourStride = (w * 4 + 31) / 32 * 4, maskStride = (w + 31) / 32 * 4;
    const int mask = colours + colourStride * h;
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored bottom-up, so image row y reads stored row h - 1 - y.
            const int row = h - 1 - y;
            const quint8 pair = quint8(file[colours + row * colourStride + x / 2]);
            // The high nibble holds the left pixel of each pair.
            const int index = x % 2 ? pair & 0x0f : pair >> 4;
            // A set mask bit, counted from the most significant bit, marks the pixel as
            // see-through. That pixel becomes 0, fully transparent.
            const bool clear = quint8(file[mask + row * maskStride + x / 8]) & (0x80 >> (x % 8));
            const int e = palette + 4 * index;
            // Palette entries are stored blue, green, red, so they are read in reverse order.
            img.setPixel(x, y, clear ? 0 : qRgb(quint8(file[e + 2]), quint8(file[e + 1]), quint8(file[e])));
        }
    return img;
}

// A one-image GIF with a global colour table, interlaced or not.
QImage decodeGif(const QByteArray& file)
{
    // The screen width and height sit at bytes 6 and 8, and byte 10 holds the screen's packed
    // flags.
    const int w = word(file, 6), h = word(file, 8);
    const quint8 screen = quint8(file[10]);
    // Bit 0x80 says a global table exists, and the low three bits n give 2 << n entries. For
    // example, n = 7 gives 256.
    const int tableSize = (screen & 0x80) ? 2 << (screen & 7) : 0;
    // The global table follows the 6-byte signature and the 7-byte screen descriptor.
    const int table = 13;
    int at = table + 3 * tableSize;
    int transparent = -1;
    // Each 0x21 block is an extension. Only a graphic control block (0xf9) with its transparency
    // flag set is read, and it gives the see-through index at offset 6.
    while (at < file.size() && quint8(file[at]) == 0x21) { // extensions
        if (quint8(file[at + 1]) == 0xf9 && (file[at + 3] & 1))
            transparent = quint8(file[at + 6]);
        // Steps over the introducer and the label, then over length-prefixed sub-blocks until the
        // zero-length terminator.
        at += 2;
        while (file[at] != 0)
            at += 1 + quint8(file[at]);
        ++at;
    }
    // Requires an image descriptor, 0x2c, whose size equals the screen size. Otherwise the result
    // is a null image.
    if (at >= file.size() || quint8(file[at]) != 0x2c || word(file, at + 5) != w || word(file, at + 7) != h)
        return {};
    // Bit 0x40 of the descriptor's packed byte marks interlacing. The byte after the 10-byte
    // descriptor is the LZW minimum code size.
    const bool interlaced = file[at + 9] & 0x40;
    const int minSize = quint8(file[at + 10]);
    at += 11;
    QByteArray data;
    // Joins the data sub-blocks into one bit stream.
    while (file[at] != 0) {
        data += file.mid(at + 1, quint8(file[at]));
        at += 1 + quint8(file[at]);
    }

    // LZW, codes least significant bit first.
    const int clear = 1 << minSize, stop = clear + 1;
    QList<QByteArray> dict;
    int codeSize = 0;
    // The dictionary is rebuilt with root entries 0 to clear + 1. Clear and stop get placeholder
    // entries so that new codes start at clear + 2. With minSize 2, clear is 4, stop is 5, and
    // codes start 3 bits wide.
    auto reset = [&] {
        dict.clear();
        for (int i = 0; i < clear + 2; ++i)
            dict << QByteArray(1, char(i));
        codeSize = minSize + 1;
    };
    reset();
    QByteArray indices;
    int prev = -1;
    // Decoding stops when fewer bits remain than a whole code needs.
    for (qint64 bit = 0; bit + codeSize <= qint64(data.size()) * 8;) {
        int code = 0;
        for (int i = 0; i < codeSize; ++i, ++bit)
            code |= ((quint8(data[bit / 8]) >> (bit % 8)) & 1) << i;
        if (code == clear) {
            reset();
            prev = -1;
            continue;
        }
        if (code == stop)
            break;
        QByteArray entry;
        // A code one past the table is the case where the new string starts with itself: the
        // previous entry plus its own first byte. Any other unknown code is corrupt and yields a
        // null image.
        if (code < dict.size())
            entry = dict[code];
        else if (prev >= 0 && code == dict.size())
            entry = dict[prev] + dict[prev][0];
        else
            return {};
        // Adds the previous entry plus this entry's first byte. The table stops growing at 4096
        // entries.
        if (prev >= 0 && dict.size() < 4096)
            dict << dict[prev] + entry[0];
        // Codes widen once the table fills the current range. With 3-bit codes, the width becomes
        // 4 when there are 8 entries, and it never goes past 12 bits.
        if (dict.size() == (1 << codeSize) && codeSize < 12)
            ++codeSize;
        indices += entry;
        prev = code;
    }
    // Too few indices for every pixel gives a null image.
    if (indices.size() < w * h)
        return {};

    QList<int> rows;
    // rows[i] is the y of the i-th decoded row, taken pass by pass. For h = 4, the passes give 0,
    // then none, then 2, then 1 and 3, so rows = [0, 2, 1, 3].
    if (interlaced) {
        for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = first; y < h; y += step)
                rows << y;
    } else {
        for (int y = 0; y < h; ++y)
            rows << y;
    }
    QImage img(w, h, QImage::Format_ARGB32);
    for (int i = 0; i < h; ++i)
        for (int x = 0; x < w; ++x) {
            const int index = quint8(indices[i * w + x]);
            const int e = table + 3 * index;
            // Colours come only from the global table. The see-through index becomes 0, fully
            // transparent.
            img.setPixel(x, rows[i], index == transparent ? 0 : qRgb(quint8(file[e]), quint8(file[e + 1]), quint8(file[e + 2])));
        }
    return img;
}
} // namespace

// Test window: a text box and OK, Cancel and Other buttons. It also has a menu command with
// Ctrl+X, and every handler appends to events. OK is the default button and Cancel is the cancel
// button.
class Probe : public forms::DefaultForm<Probe> {
public:
    Probe()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        box = new forms::TextBox(central);
        ok = new QPushButton("OK", central);
        cancel = new QPushButton("Cancel", central);
        other = new QPushButton("Other", central);
        // The casts give the initializer list one element type.
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel),
                           static_cast<QWidget*>(other)})
            layout->addWidget(w);
        setCentralWidget(central);
        cut = menuBar()->addMenu("M")->addAction("Exit");
        // Ctrl+X is also the text box's own Cut key, which menuShortcutBeatsCut relies on.
        cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        connect(cut, &QAction::triggered, [] { events << "shortcut"; });
        connect(ok, &QPushButton::clicked, [] { events << "ok"; });
        connect(cancel, &QPushButton::clicked, [] { events << "cancel"; });
        connect(other, &QPushButton::clicked, [] { events << "other"; });
        setDefaultButton(ok);
        setCancelButton(cancel);
    }
    // Form_Unload copies this into Cancel, so a nonzero value refuses the unload and keeps the
    // window. cleanup resets it to 0.
    int16_t refuse = 0;
    forms::TextBox* box;
    QPushButton *ok, *cancel, *other;
    QAction* cut;

protected:
    void Form_Load() override { events << "load"; }
    void Form_Unload(int16_t& Cancel) override
    {
        events << "unload";
        Cancel = refuse;
    }
};

// A secondary window whose Unload hands the input back, as the program's do.
class Owned : public forms::DefaultForm<Owned> {
public:
    Owned() { setCentralWidget(new QPushButton("OK", this)); }

protected:
    // Cancel is left as it came, and every unload hands the input back, whichever road closed the
    // window.
    void Form_Unload(int16_t& Cancel) override
    {
        (void)Cancel;
        handBackToOwner();
    }
};

// How Owned was shown. OwnerGone is shown for the owner, and then the owner is unloaded before
// Owned closes.
enum class Opened { ForOwner, ForNone, OwnerGone };
enum class Closed { ByUnload, ByCloseBox };

// Counts how often the end action and the last-form-unloaded action ran, so tests can check that
// without the program ending.
class FormsTest : public QObject {
    Q_OBJECT
    int ends = 0, lastUnloads = 0;

private slots:
    void initTestCase()
    {
        // The counters replace the real actions, so an uncaught error or the last unload cannot
        // end the test program.
        forms::setEndAction([this] { ++ends; });
        forms::setLastFormUnloadedAction([this] { ++lastUnloads; });
    }
    void init()
    {
        events.clear();
        ends = lastUnloads = 0;
    }
    // Owned is unloaded before Probe. Probe is re-enabled and its refuse reset first, since a
    // nonzero refuse would cancel the Unload and a disabled Probe would carry into the next test.
    void cleanup()
    {
        if (Owned::IsLoaded())
            Owned::Default().Unload();
        if (Probe::IsLoaded()) {
            Probe::Default().setEnabled(true);
            Probe::Default().refuse = 0;
            Probe::Default().Unload();
        }
        // Delivers pending deferred deletes, so windows unloaded in the test are destroyed before
        // the next one starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void defaultInstanceLoadsOnFirstReference()
    {
        QVERIFY(!Probe::IsLoaded());
        Probe& first = Probe::Default();
        QCOMPARE(&Probe::Default(), &first);
        QCOMPARE(events, QStringList{"load"});
        QCOMPARE(forms::Form::loadedCount(), 1);

        // Unload defers the window's deletion. The guard only turns null once the posted
        // DeferredDelete events are delivered.
        QPointer<Probe> gone(&first);
        first.Unload();
        QCOMPARE(events, (QStringList{"load", "unload"}));
        QVERIFY(!Probe::IsLoaded());
        QCOMPARE(forms::Form::loadedCount(), 0);
        QCOMPARE(lastUnloads, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());

        // A later reference loads a new window, so Load runs again.
        Probe& second = Probe::Default();
        QVERIFY(second.isLoaded());
        QCOMPARE(events, (QStringList{"load", "unload", "load"}));
    }

    void closeBoxRunsUnload()
    {
        Probe& p = Probe::Default();
        p.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&p, WaitCeiling));
        // close goes through Form_Unload and returns true because refuse is 0.
        QVERIFY(p.close());
        QCOMPARE(events, (QStringList{"load", "unload"}));
        QVERIFY(!Probe::IsLoaded());
        QCOMPARE(lastUnloads, 1);
    }

    void cancelledUnloadKeepsTheWindow()
    {
        Probe& p = Probe::Default();
        p.Show();
        p.refuse = -1;
        // Form_Unload runs and logs, but Cancel = -1 keeps the window. The close that follows is
        // refused the same way, and the last-unload action does not run.
        p.Unload();
        QVERIFY(!p.close());
        QVERIFY(Probe::IsLoaded());
        QVERIFY(p.isVisible());
        QCOMPARE(lastUnloads, 0);
    }

    // A window shown for an owner gives it the input back as it goes, by either
    // road; one shown for none, or whose owner has gone, touches nothing.
    void unloadHandsInputBackToOwner_data()
    {
        QTest::addColumn<Opened>("opened");
        QTest::addColumn<Closed>("closed");
        // Six rows: each of the three ways of opening, closed by either road.
        for (const auto& [name, closed] : {std::pair{"Unload", Closed::ByUnload}, std::pair{"close box", Closed::ByCloseBox}}) {
            QTest::addRow("for an owner, %s", name) << Opened::ForOwner << closed;
            QTest::addRow("for none, %s", name) << Opened::ForNone << closed;
            QTest::addRow("owner gone, %s", name) << Opened::OwnerGone << closed;
        }
    }
    void unloadHandsInputBackToOwner()
    {
        QFETCH(Opened, opened);
        QFETCH(Closed, closed);
        Probe& owner = Probe::Default();
        owner.Show();
        QVERIFY(waitForActive(&owner));
        Owned& owned = Owned::Default();
        // For the ForNone row, Owned is shown with no owner. In every row the owner is disabled by
        // hand, as a caller waiting on Owned would be.
        owned.Show(opened == Opened::ForNone ? nullptr : &owner);
        owner.setEnabled(false);
        QVERIFY(waitForActive(&owned));
        QPointer<Probe> ownerLeft(&owner);
        // The owner is destroyed before Owned closes. This row only checks that Owned still
        // unloads.
        if (opened == Opened::OwnerGone) {
            owner.Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(ownerLeft.isNull());
        }

        if (closed == Closed::ByUnload)
            owned.Unload();
        else
            QVERIFY(owned.close());
        QVERIFY(!Owned::IsLoaded());
        // Only a window shown for the owner re-enables it and gives it back activation. For the
        // ForNone row, the owner must stay disabled.
        if (opened == Opened::ForOwner) {
            QVERIFY(owner.isEnabled());
            QVERIFY(waitForActive(&owner));
        } else if (opened == Opened::ForNone) {
            QVERIFY(!owner.isEnabled());
        }
    }

    // A window manager makes a clicked window active, disabled or not. A
    // disabled window passes that on to the window shown for it, which waits
    // for the keys; an enabled one, or one with no window shown for it,
    // keeps it.
    void clickedWindowPassesActivationOn_data()
    {
        QTest::addColumn<bool>("ownerEnabled");
        QTest::addColumn<bool>("shownForOwner"); // else shown for none
        QTest::newRow("disabled, a window shown for it") << false << true;
        QTest::newRow("disabled, none shown for it") << false << false;
        QTest::newRow("enabled, a window shown for it") << true << true;
        QTest::newRow("enabled, none shown for it") << true << false;
    }
    void clickedWindowPassesActivationOn()
    {
        QFETCH(bool, ownerEnabled);
        QFETCH(bool, shownForOwner);
        // A real window-manager click needs X11, so the row is skipped elsewhere.
        if (!x11::available())
            QSKIP("needs a window manager on an X server");
        Probe& owner = Probe::Default();
        owner.Show();
        QVERIFY(waitForActive(&owner));
        Owned& owned = Owned::Default();
        // Smaller than the owner, so that both centred leave the owner's corners bare.
        owned.setFixedSize(owner.size() / 2);
        owned.Show(shownForOwner ? &owner : nullptr);
        owner.setEnabled(ownerEnabled);
        QVERIFY(waitForActive(&owned));

        // A corner of the owner that the other window does not cover.
        const QPoint corner(4, 4);
        // Precondition: the click must land on the owner itself, not on the other window's frame.
        QVERIFY(!owned.frameGeometry().contains(owner.centralWidget()->mapToGlobal(corner)));
        // The counter is installed before the click, so the owner's activation event from the
        // click is not missed.
        EventCounter activations(QEvent::WindowActivate);
        owner.installEventFilter(&activations);
        QVERIFY(x11::click(owner.centralWidget(), corner));
        QTRY_VERIFY_WITH_TIMEOUT(activations.count > 0, WaitCeiling);
        owner.removeEventFilter(&activations);

        // Only a disabled owner with a window shown for it passes activation on to that window,
        // and the owner stays visible.
        if (!ownerEnabled && shownForOwner) {
            QVERIFY(waitForActive(&owned));
            QVERIFY(owner.isVisible());
        } else {
            // Whatever the owner asked of the window manager has been done.
            QVERIFY(settle());
            QVERIFY(x11::windowManagerRoundTrip());
            QVERIFY(settle());
            QVERIFY(waitForActive(&owner));
        }
        // The click leaves the enabled state as the test set it.
        QCOMPARE(owner.isEnabled(), ownerEnabled);
    }

    void showCentresAndFocusesFirstControl()
    {
        Probe& p = Probe::Default();
        p.Show();
        QVERIFY(waitForActive(&p));
        const QRect screen = p.screen()->availableGeometry();
        // Only horizontal centring is checked, within 1 pixel. The try loop waits because the
        // window manager may move the window after it is shown.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(p.frameGeometry().center().x() - screen.center().x()) <= 1, WaitCeiling);
        // The text box is the first control in the layout, so Show gives it focus.
        QCOMPARE(QApplication::focusWidget(), p.box);
    }

    void enterAndEscape_data()
    {
        QTest::addColumn<bool>("onOtherButton"); // else in the text box
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("clicked");
        // Enter clicks the default button unless another button has focus, which then takes Enter
        // itself. Escape clicks Cancel from either place. Keypad Enter carries KeypadModifier.
        QTest::newRow("Enter in a text box") << false << int(Qt::Key_Return) << QStringList{"ok"};
        QTest::newRow("keypad Enter in a text box") << false << int(Qt::Key_Enter) << QStringList{"ok"};
        QTest::newRow("Enter on another button") << true << int(Qt::Key_Return) << QStringList{"other"};
        QTest::newRow("Escape in a text box") << false << int(Qt::Key_Escape) << QStringList{"cancel"};
        QTest::newRow("Escape on another button") << true << int(Qt::Key_Escape) << QStringList{"cancel"};
    }
    void enterAndEscape()
    {
        QFETCH(bool, onOtherButton);
        QFETCH(int, key);
        QFETCH(QStringList, clicked);
        Probe& p = Probe::Default();
        p.Show();
        QVERIFY(waitForActive(&p));
        QWidget* target = onOtherButton ? static_cast<QWidget*>(p.other) : p.box;
        target->setFocus();
        // Cleared after loading, so only the key's effect is compared.
        events.clear();
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(events, clicked);
    }

    void disabledDefaultButtonTakesNoEnter()
    {
        Probe& p = Probe::Default();
        p.Show();
        p.ok->setEnabled(false);
        events.clear();
        // With OK disabled, Enter in the text box must reach no button at all.
        QTest::keyClick(p.box, Qt::Key_Return);
        QVERIFY(events.isEmpty());
    }

    // The window's menu shortcut wins over the text box's own Cut.
    void menuShortcutBeatsCut()
    {
        Probe& p = Probe::Default();
        p.Show();
        QVERIFY(waitForActive(&p));
        p.box->setFocus();
        QTest::keyClicks(p.box, "ab");
        p.box->selectAll();
        events.clear();
        QTest::keyClick(p.box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(events, QStringList{"shortcut"});
        // The text is still "ab", which shows that Cut did not run.
        QCOMPARE(p.box->text(), QStringLiteral("ab"));
    }

    void textBoxClick()
    {
        Probe& p = Probe::Default();
        p.Show();
        int clicks = 0;
        // Click counts only a left click on an enabled box. The right click and the click while
        // disabled leave the count at 1.
        connect(p.box, &forms::TextBox::Click, [&] { ++clicks; });
        QTest::mouseClick(p.box, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(p.box, Qt::RightButton);
        QCOMPARE(clicks, 1);
        p.box->setEnabled(false);
        QTest::mouseClick(p.box, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    void colors_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("color");
        // Values are 0x00BBGGRR with red in the low byte: 0x80 is red 128 and 0x800000 is blue
        // 128. Setting the high bit 0x80000000 picks a system colour by index: 7 is menu text and
        // 8 is window text, matched against the QMenu and QLineEdit palettes.
        QTest::newRow("black") << 0u << QColor(0, 0, 0);
        QTest::newRow("dark red") << 0x80u << QColor(128, 0, 0);
        QTest::newRow("green") << 0x8000u << QColor(0, 128, 0);
        QTest::newRow("blue in the high byte") << 0x800000u << QColor(0, 0, 128);
        QTest::newRow("grey") << 0x808080u << QColor(128, 128, 128);
        QTest::newRow("white") << 0xFFFFFFu << QColor(255, 255, 255);
        QTest::newRow("menu text") << 0x80000007u
                                   << QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText);
        QTest::newRow("window text") << 0x80000008u
                                     << QApplication::palette("QLineEdit").color(QPalette::Active, QPalette::Text);
    }
    void colors()
    {
        QFETCH(uint, value);
        QFETCH(QColor, color);
        QCOMPARE(forms::toQColor(value), color);
    }

    void invalidColorsRaiseAnError_data()
    {
        QTest::addColumn<uint>("value");
        // Both an unknown system index and a value above 24 bits raise error 380.
        QTest::newRow("unknown system colour") << 0x800000FFu;
        QTest::newRow("more than 24 bits") << 0x01000000u;
    }
    void invalidColorsRaiseAnError()
    {
        QFETCH(uint, value);
        try {
            forms::toQColor(value);
            // Reached only if toQColor returned without throwing.
            QFAIL("no error");
        } catch (const forms::RuntimeError& e) {
            QCOMPARE(e.number(), 380);
        }
    }

    void textBoxKeepsItsColourWhenDisabled()
    {
        forms::TextBox box;
        box.setForeColor(0x8000);
        box.setEnabled(false);
        // The disabled text colour stays the green that was set, and foreColor returns the raw
        // value that was given.
        QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(box.foreColor(), 0x8000u);
    }

    void messageBox_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shownTitle");
        // An empty title falls back to the application title. Style 0x30 maps to Warning and 0x40
        // to Information. Every box shows only OK.
        QTest::newRow("no icon, no title") << 0 << "" << int(QMessageBox::NoIcon) << "Tavorix";
        QTest::newRow("exclamation") << 0x30 << "Резултат" << int(QMessageBox::Warning) << "Резултат";
        QTest::newRow("information") << 0x40 << "Резултат" << int(QMessageBox::Information) << "Резултат";
    }
    void messageBox()
    {
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, shownTitle);
        MessageBoxCatcher catcher;
        forms::MsgBox(QStringLiteral("текст"), style, title);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].text, QStringLiteral("текст"));
        QCOMPARE(int(catcher.boxes[0].icon), icon);
        QCOMPARE(catcher.boxes[0].title, shownTitle);
        QCOMPARE(catcher.boxes[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    }

    void messageBoxRefusesOtherButtons()
    {
        MessageBoxCatcher catcher;
        // Style 4 asks for Yes and No, and 0x10 for a critical icon. Both throw before any box
        // appears, as the empty catcher confirms.
        QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::MsgBox("x", 4));   // Yes and No
    QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::MsgBox("x", 0x10)); // no critical messages
        QVERIFY(catcher.boxes.isEmpty());
    }

    // An error no handler catches: the error box, then the program ends.
    void uncaughtErrorShowsErrorBoxAndEnds()
    {
        MessageBoxCatcher catcher;
        bool ran = false;
        // handle runs the body and catches the RuntimeError it throws. It then shows a critical
        // box with the error's number and text, and the end action runs once.
        forms::handle([&] {
            ran = true;
            throw forms::RuntimeError(91, "Object variable not set");
        });
        QVERIFY(ran);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(catcher.boxes[0].title, QStringLiteral("Tavorix"));
        QVERIFY(catcher.boxes[0].text.contains("91"));
        QVERIFY(catcher.boxes[0].text.contains("Object variable not set"));
        QCOMPARE(ends, 1);
    }

    // What the program shows of each picture is what another decoder reads:
    // Qt's for the bitmaps, which the program reads on its own quick road,
    // and decoders of our own for the GIF and the icon, which it leaves to Qt.
    void pictureMatchesDecoder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Decoder>("expected");
        // Bitmaps are checked against Qt's decoder, and the GIF and the icon against the decoders
        // above.
        for (const char* name : {"quiz.bmp", "instructions.bmp", "tick.bmp", "cross.bmp"})
            QTest::newRow(name) << QStringLiteral(":/pictures/%1").arg(QLatin1String(name)) << Decoder(qtDecoder);
        QTest::newRow("ok.gif") << QStringLiteral(":/pictures/ok.gif") << Decoder(decodeGif);
        QTest::newRow("tavorix.ico") << QStringLiteral(":/pictures/tavorix.ico") << Decoder(decodeIco4);
    }
    void pictureMatchesDecoder()
    {
        QFETCH(QString, path);
        QFETCH(Decoder, expected);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Both sides are converted to premultiplied ARGB. This gives them one format and turns
        // every fully transparent pixel into 0, whatever colour was stored under it.
        const QImage full = expected(file.readAll()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!full.isNull());
        const QImage shown = forms::LoadPicture(path).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, full);
    }

    void pictureIsDecodedOnce()
    {
        const QPixmap a = forms::LoadPicture(":/pictures/tick.bmp");
        const QPixmap b = forms::LoadPicture(":/pictures/tick.bmp");
        // Equal cache keys show that the second LoadPicture returned the same pixmap data rather
        // than decoding again.
        QCOMPARE(a.cacheKey(), b.cacheKey());
    }

    void missingPictureRaisesAnError()
    {
        try {
            forms::LoadPicture(":/pictures/none.bmp");
            QFAIL("no error");
        } catch (const forms::RuntimeError& e) {
            // A resource path that does not exist raises error 481.
            QCOMPARE(e.number(), 481);
        }
    }

    // A disabled window does not grey its pictures.
    void imageLooksTheSameWhenDisabled()
    {
        QWidget window;
        forms::Image image(&window);
        image.setPicture(":/pictures/quiz.bmp");
        image.setGeometry(0, 0, 753, 544);
        const QImage enabled = image.grab().toImage();
        window.setEnabled(false);
        QCOMPARE(image.grab().toImage(), enabled);
        // Also pins the top-left pixel, so two equally blank grabs could not pass.
        QCOMPARE(enabled.pixelColor(0, 0), QColor(255, 255, 210));
    }

    void applicationTitleAndVersion()
    {
        QCOMPARE(forms::App::Title(), QStringLiteral("Tavorix"));
        // Version 1.0.0 is reported as three 16-bit parts.
        QCOMPARE(forms::App::Major(), int16_t(1));
        QCOMPARE(forms::App::Minor(), int16_t(0));
        QCOMPARE(forms::App::Revision(), int16_t(0));
    }
};

QTEST_MAIN(FormsTest)
#include "test_forms.moc"
