/*
 * Builds the About window from its designer layout, wires its two buttons, and fills in the title
 * and version when the form loads. The constructor copies the generated widget pointers into
 * public fields, sets the design font size and black text, and routes each button click through
 * forms::handle. Closing with OK and unloading by any other route both call handBackToOwner. The
 * System Info command and the registry reader only forward to the about namespace.
 */
#include "about/frmabout.h"

#include "ui_frmabout.h"

#include "about/sysinfo.h"
#include "about/versiontext.h"
#include "forms/app.h"
#include "forms/runtime.h"

namespace {

void setForeColor(QLabel* label, forms::OleColor value)
{
    // The palette is changed on a copy and then set back on the label, so only this label's
    // window-text colour changes.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, forms::toQColor(value));
    label->setPalette(p);
}
} // namespace

frmAbout::frmAbout() : ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    setFixedDialogBorder();
    setShowInTaskbar(false);
    setClientSize(382, 237);

    picIcon = ui->picIcon;
    picIcon->setPixmap(forms::App::iconPicture());
    cmdOK = ui->cmdOK;
    cmdSysInfo = ui->cmdSysInfo;
    Line1 = {ui->Line1_0, ui->Line1_1};
    lblDescription = ui->lblDescription;
    lblTitle = ui->lblTitle;
    lblVersion = ui->lblVersion;
    lblDisclaimer = ui->lblDisclaimer;

    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblDescription),
                       static_cast<QWidget*>(lblDisclaimer)})
        setFontPointSize(w, forms::kDesignFontSize);
    // lblVersion is left out, so it keeps the colour set in the designer.
    for (QLabel* label : {lblDescription, lblTitle, lblDisclaimer})
        setForeColor(label, forms::vbBlack);

    // OK is both the default and the cancel button, so accepting and cancelling the dialog both
    // end in cmdOK_Click.
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, [this] { forms::handle([this] { cmdOK_Click(); }); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { forms::handle([this] { cmdSysInfo_Click(); }); });
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + forms::App::Title());
    const int16_t major = forms::App::Major();
    const int16_t minor = forms::App::Minor();
    const int16_t revision = forms::App::Revision();
    // With the version 2.10.3 this shows "Version 2.10.3", with no padding.
    lblVersion->setText(about::VersionText(major, minor, revision));
    lblTitle->setText(forms::App::Title());
}

void frmAbout::cmdOK_Click()
{
    frmAbout::Default().Unload();
    handBackToOwner();
}

// However the window goes, the window it was opened for (the quiz window)
// gets its input back.
void frmAbout::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    handBackToOwner();
}

// The button is disabled and stays so; the command is bound all the same.
void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() { about::StartSysInfo(); }

int16_t frmAbout::GetKeyValue(int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal)
{
    return about::GetKeyValue(KeyRoot, KeyName, SubKeyRef, KeyVal);
}
