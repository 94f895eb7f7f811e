#pragma once
// The About window: the application's title and version, a description and a
// closing wish beside the icon.
#include "forms/form.h"
#include "forms/line.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace Ui {
class frmAbout;
}

class frmAbout : public forms::DefaultForm<frmAbout> {
    Q_OBJECT
public:
    frmAbout();
    ~frmAbout() override;

    QLabel* picIcon = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    // The etched rule: (0) the white line, (1) the grey one above it.
    std::array<forms::Line*, 2> Line1{};
    QLabel* lblDescription = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDisclaimer = nullptr;

    void cmdOK_Click();
    void cmdSysInfo_Click();

    void StartSysInfo();
    int16_t GetKeyValue(int32_t& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal);

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    std::unique_ptr<Ui::frmAbout> ui;
};
