/*
 * Runs a ten-question numeric quiz. Form_Load sets the keys. Each check, from the button or the
 * menu, judges every box with quiz::Judge, marks it right or wrong, then either shows a closing
 * message and unloads or asks for another try. FirstTry stays non-zero until a check fails, and
 * that picks the closing message. Every event goes through forms::handle, so a run-time error in
 * any handler shows the error box and ends the program.
 */
#include "quiz/kestrom.h"

#include "ui_kestrom.h"

#include "forms/msgbox.h"
#include "forms/runtime.h"
#include "quiz/judge.h"

namespace {
constexpr forms::OleColor Green = 0x8000;
constexpr forms::OleColor DarkRed = 0x80;
const QString ResultTitle = QStringLiteral("Резултат");
} // namespace

Kestrom::Kestrom() : ui(std::make_unique<Ui::Kestrom>())
{
    ui->setupUi(this);
    setFixedSingleBorder();
    setClientSize(756, 546);

    Num = {ui->Num_0, ui->Num_1, ui->Num_2, ui->Num_3, ui->Num_4,
           ui->Num_5, ui->Num_6, ui->Num_7, ui->Num_8, ui->Num_9};
    Tick = {ui->Tick_0, ui->Tick_1, ui->Tick_2, ui->Tick_3, ui->Tick_4,
            ui->Tick_5, ui->Tick_6, ui->Tick_7, ui->Tick_8, ui->Tick_9};
    Err = {ui->Err_0, ui->Err_1, ui->Err_2, ui->Err_3, ui->Err_4,
           ui->Err_5, ui->Err_6, ui->Err_7, ui->Err_8, ui->Err_9};
    Command1 = ui->Command1;
    setDefaultButton(Command1);

    // Wraps a member handler in forms::handle. The inner lambda runs inside handle before the
    // outer one returns.
    auto on = [this](auto* sender, auto signal, void (Kestrom::*handler)()) {
        connect(sender, signal, this, [this, handler] { forms::handle([&] { (this->*handler)(); }); });
    };
    on(Command1, &QToolButton::clicked, &Kestrom::Command1_Click);
    on(ui->mnuCheck, &QAction::triggered, &Kestrom::mnuCheck_Click);
    on(ui->mnuNew, &QAction::triggered, &Kestrom::mnuNew_Click);
    on(ui->mnuHelp, &QAction::triggered, &Kestrom::mnuHelp_Click);
    on(ui->mnuAbout, &QAction::triggered, &Kestrom::mnuAbout_Click);
    on(ui->mnuExit, &QAction::triggered, &Kestrom::mnuExit_Click);
    for (int16_t i = 0; i < int16_t(Num.size()); ++i)
        connect(Num[i], &forms::TextBox::Click, this, [this, i] { forms::handle([&] { Num_Click(i); }); });
}

Kestrom::~Kestrom() = default;

void Kestrom::Form_Load()
{
    Answers = {2, 10, 7, 4, 5, 1, 8, 9, 3, 6};
    FirstTry = -1;
}

void Kestrom::Command1_Click()
{
    AllCorrect = true;
    for (int16_t i = 0; i < int16_t(Num.size()); ++i) {
        // A right box is disabled, so later checks and clicks leave it alone. TextBox keeps its
        // text colour while disabled, so the green stays visible.
        if (quiz::Judge(Num[i]->text(), Answers[i]) == quiz::Verdict::Right) {
            Num[i]->setForeColor(Green);
            Tick[i]->setVisible(true);
            Num[i]->setEnabled(false);
        } else {
            AllCorrect = false;
            Num[i]->setForeColor(DarkRed);
            Err[i]->setVisible(true);
        }
    }

    if (AllCorrect) {
        // Both -1 and any other non-zero value count as a first try. After one failed check
        // FirstTry is 0, and the second message shows.
        forms::MsgBox(FirstTry ? QStringLiteral("Поздравления!!! Справихте се отлично!")
                               : QStringLiteral("След направенитее корекции отговорите ви са верни."),
                      forms::vbInformation, ResultTitle);
        Unload();
        return;
    }

    forms::MsgBox(QStringLiteral("Отговорите с червено кръстче са грешни. Опитайте отново."),
                  forms::vbExclamation, ResultTitle);
    FirstTry = 0;
    for (int16_t i = 0; i < int16_t(Num.size()); ++i) {
        // Judged again because the first loop kept no verdicts. Only wrong boxes are cleared and
        // reset to black; right ones keep their tick and stay locked.
        switch (quiz::Judge(Num[i]->text(), Answers[i])) {
        case quiz::Verdict::Right:
            break;
        case quiz::Verdict::WrongValue:
            Num[i]->setForeColor(forms::vbBlack);
            Err[i]->setVisible(false);
            Num[i]->setText(QString());
            break;
        case quiz::Verdict::NotNumeric:
            Num[i]->setText(QString());
            Num[i]->setForeColor(forms::vbBlack);
            Err[i]->setVisible(false);
            break;
        }
    }
}

void Kestrom::mnuCheck_Click() { Command1_Click(); }

void Kestrom::mnuNew_Click()
{
    for (int16_t i = 0; i < int16_t(Num.size()); ++i) {
        Num[i]->setText(QString());
        Num[i]->setEnabled(true);
        Num[i]->setForeColor(forms::vbBlack);
        Err[i]->setVisible(false);
        Tick[i]->setVisible(false);
    }
    // A new test is a first try again: success at its first check earns the congratulation.
    FirstTry = -1;
}

// Only enabled boxes receive mouse clicks, so a locked right answer is never cleared here.
void Kestrom::Num_Click(int16_t Index) { Num[Index]->setText(QString()); }

// End exits at once and runs no Unload event, unlike the Unload after a full success.
void Kestrom::mnuExit_Click() { forms::End(); }
