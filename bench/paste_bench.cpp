// Time to answer a paste into an answer box (two characters), for pastes of
// growing length, and into a box at the default limit that is nearly full.
// Prints the median of RUNS pastes of each; decides nothing.
//   paste_bench [RUNS]
#include "forms/textbox.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    forms::TextBox box;
    box.setMaxLength(2);
    for (const int length : {10'000, 32'767, 1'000'000}) {
        // Digits, with an emoji and a letter with its accent among them.
        const QString pattern = QStringLiteral("012\U0001F600456e\u030189");
        QString text = pattern.repeated(length / pattern.size() + 1).left(length);
        if (text.back().isHighSurrogate())
            text.back() = u'9';
        QGuiApplication::clipboard()->setText(text);
        std::vector<double> ms;
        for (int r = 0; r < runs; ++r) {
            box.clear();
            const auto start = std::chrono::steady_clock::now();
            box.paste();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (box.text() != QStringLiteral("01")) {
                std::fprintf(stderr, "paste of %d characters left \"%s\"\n", length, qPrintable(box.text()));
                return 2;
            }
        }
        std::printf("paste of %9d characters into an empty answer box: %10.2f ms (median of %d)\n", length,
                    median(ms), runs);
    }

    // A box at its default limit that already holds most of what it takes:
    // the paste goes in front of 30,000 characters.
    forms::TextBox full;
    const QString held(30'000, u'x');
    QGuiApplication::clipboard()->setText(QString(1'000'000, u'7'));
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        full.setText(held);
        full.setCursorPosition(0);
        const auto start = std::chrono::steady_clock::now();
        full.paste();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (full.text() != QString(full.maxLength() - held.size(), u'7') + held) {
            std::fprintf(stderr, "paste in front of %lld characters left %lld\n", qlonglong(held.size()),
                         qlonglong(full.text().size()));
            return 2;
        }
    }
    std::printf("paste of   1000000 characters in front of %lld in a box of %d: %10.2f ms (median of %d)\n",
                qlonglong(held.size()), full.maxLength(), median(ms), runs);
    return 0;
}
