#pragma once
// A window of the program: one default instance per window class, loaded on
// first reference, with Load and Unload events, a default and a cancel button.
//
// Naming in forms/: what stands for the design's own names keeps their spelling
// (Show, Unload, SetFocus, Form_Load, Click, MsgBox, Shell, vbBlack), and so do a
// window's default instance and its loaded state (Default, IsLoaded); the
// layer's own helpers are lowerCamelCase (setClientSize, isLoaded, handle).
#include <QMainWindow>
#include <QPointer>
#include <cstdint>

class QAbstractButton;

namespace forms {

// The font size of the designs' windows; Designer files keep whole points only.
inline constexpr qreal kDesignFontSize = 8.25;

class Form : public QMainWindow {
    Q_OBJECT
public:
    ~Form() override;

    // Modeless: loads the window if needed, shows it active and returns at once.
    // Centred on the screen the first time it is shown after loading. A window
    // shown for an owner takes the activation that the owner gets while it is
    // disabled (a click on the owner brings it back even from an icon); one
    // kept off the taskbar also stays above its owner.
    void Show(Form* owner = nullptr);
    // Runs the Unload event, then the window goes. Safe from its own handlers.
    void Unload();
    // Makes the window the active one, restored if it was iconified.
    void SetFocus();

    bool isLoaded() const { return loaded_; }
    bool showInTaskbar() const { return showInTaskbar_; }
    static int loadedCount();

protected:
    explicit Form(QWidget* parent = nullptr);

    virtual void Form_Load() {}
    virtual void Form_Unload(int16_t& Cancel) { (void)Cancel; }

    // A thin frame the user cannot resize; no minimise or maximise button.
    void setFixedSingleBorder();
    // A dialog frame the user cannot resize; no minimise or maximise button.
    void setFixedDialogBorder();
    // Whether the window has a taskbar button of its own; set before Show().
    void setShowInTaskbar(bool show) { showInTaskbar_ = show; }
    // For sizes such as kDesignFontSize that a Designer file cannot hold.
    static void setFontPointSize(QWidget* widget, qreal points);
    // Gives the input back to the owner: enables it, then makes it the active
    // window, as giving the focus needs an enabled window. Nothing without one.
    void handBackToOwner();
    // The client area under the menu bar, in pixels.
    void setClientSize(int width, int height);
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Called by the default instance right after construction.
    void load();
    virtual void forgetDefaultInstance() = 0;

private:
    void finishUnload();
    void setFixedBorder(Qt::WindowType kind);
    void placeOnScreen();
    void placeWithFrame(const QMargins& frame);
    // A loaded window shown for this one and visible, or none.
    Form* shownWindowOwned() const;
    void passActivationOn();

    bool loaded_ = false;
    bool shown_ = false;
    QAbstractButton* defaultButton_ = nullptr;
    QAbstractButton* cancelButton_ = nullptr;
    bool showInTaskbar_ = true;
    // Placed before the window system told its frame: place again once shown.
    bool frameGuessed_ = false;
    QRect placedAt_;
    // The window this one was last shown for, while that window is there.
    QPointer<Form> owner_;
    // The control that had the focus while the window was last enabled.
    QPointer<QWidget> lastFocus_;
};

// The default instance of window class T.
template <class T>
class DefaultForm : public Form {
public:
    // Loads the window on first reference, so its Load event runs.
    static T& Default()
    {
        if (!slot()) {
            slot() = new T;
            static_cast<DefaultForm*>(slot())->load();
        }
        return *slot();
    }
    static bool IsLoaded() { return slot() != nullptr; }

    ~DefaultForm() override { DefaultForm::forgetDefaultInstance(); }

protected:
    using Form::Form;
    void forgetDefaultInstance() override
    {
        if (slot() == this)
            slot() = nullptr;
    }

private:
    static T*& slot()
    {
        static T* instance = nullptr;
        return instance;
    }
};

} // namespace forms
