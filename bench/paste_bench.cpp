// Time to answer a paste into an answer box (two characters), for pastes of
// growing length. Prints the median of RUNS pastes of each; decides nothing.
//   paste_bench [RUNS]
#include "forms/textbox.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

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
        std::sort(ms.begin(), ms.end());
        std::printf("paste of %9d characters into an empty answer box: %10.2f ms (median of %d)\n", length,
                    ms[ms.size() / 2], runs);
    }
    return 0;
}
