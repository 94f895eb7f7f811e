#include "quiz/form3.h"

#include "ui_form3.h"

#include "forms/runtime.h"

Form3::Form3() : ui(std::make_unique<Ui::Form3>())
{
    ui->setupUi(this);
    setFixedSingleBorder();
    setClientSize(647, 220);

    Command1 = ui->Command1;
    setFontPointSize(this, forms::kDesignFontSize);
    setFontPointSize(Command1, forms::kDesignFontSize);

    // Neither default nor cancel button: Esc does nothing here, and Enter
    // presses OK only while it has the focus.
    connect(Command1, &QPushButton::clicked, this, [this] { forms::handle([this] { Command1_Click(); }); });
}

Form3::~Form3() = default;

// However the window goes, the window it was opened for (the quiz window)
// gets its input back.
void Form3::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    handBackToOwner();
}

void Form3::Command1_Click()
{
    Form3::Default().Unload();
    handBackToOwner();
}
