#pragma once
// The instructions window: one picture of text and an OK button.
#include "forms/form.h"

#include <QPushButton>
#include <cstdint>
#include <memory>

namespace Ui {
class Form3;
}

class Form3 : public forms::DefaultForm<Form3> {
    Q_OBJECT
public:
    Form3();
    ~Form3() override;

    QPushButton* Command1 = nullptr;

    void Command1_Click();

protected:
    void Form_Unload(int16_t& Cancel) override;

private:
    std::unique_ptr<Ui::Form3> ui;
};
