#pragma once
// The quiz window: the picture with ten answer boxes, the check and the menus.
#include "forms/form.h"
#include "forms/picture.h"
#include "forms/textbox.h"

#include <QToolButton>
#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class Kestrom;
}

class Kestrom : public forms::DefaultForm<Kestrom> {
    Q_OBJECT
public:
    Kestrom();
    ~Kestrom() override;

    // Control arrays: element i of the three belongs to one call-out.
    std::array<forms::TextBox*, 10> Num{};
    std::array<forms::Image*, 10> Tick{};
    std::array<forms::Image*, 10> Err{};
    QToolButton* Command1 = nullptr;

    // The answer key: the legend number that Num(i) must hold.
    std::array<int16_t, 10> Answers{};
    bool AllCorrect = false;
    int16_t FirstTry = 0; // -1 true, 0 false

    void Command1_Click();
    void mnuCheck_Click();
    void mnuNew_Click();
    void Num_Click(int16_t Index);
    void mnuHelp_Click();
    void mnuAbout_Click();
    void mnuExit_Click();

protected:
    void Form_Load() override;

private:
    std::unique_ptr<Ui::Kestrom> ui;
};
