// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window of the calculator and all of its logic.
//
// The controls are the calculator's registers: x is the text of EditX, y of
// EditY, z of ResultMemo and s of StorEdit. The entry target is the checked
// state of RadioButton1, the mode that of ScRadioButton, the availability
// of an operation the enabled state of its button. The handlers keep the
// names of their controls and events; their bodies are split over files by
// concern: core/ for the calculator (checks, table, operations,
// transformations), window/ for entry, availability, layout, the Edit menu,
// the wiring and the window's events. window/ builds on core/, never the
// other way round: the core asks for availability through the members that
// apply the window's rules.
//
// What the window offers is public: its controls, the handlers of their
// events and where closing and help lead. The unit variables that the
// handlers share and the helpers they call are its own; tests reach them
// through TForm1Probe alone.
#pragma once

#include "toolkit/controls.h"
#include "toolkit/string_grid.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QScrollArea;

namespace vantorel {

struct ControlEntry;
struct Switches;
struct Transformation;
enum class Mode;

class TForm1 : public QMainWindow {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- Controls, named as the calculator's rules name them ----
    // Operand boxes and the result and store.
    TEdit* EditX = nullptr;
    TEdit* EditY = nullptr;
    TMemo* ResultMemo = nullptr;
    TEdit* StorEdit = nullptr;
    TStringGrid* Table = nullptr;

    // Entry target and mode.
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* ElRadioButton = nullptr;
    TRadioButton* ScRadioButton = nullptr;
    TComboBox* XComboBox = nullptr;
    TEdit* Edit6 = nullptr;

    // One-operand transformations.
    TButton* ChSignXButton = nullptr;
    TButton* InvertXButton = nullptr;
    TButton* SqrXButton = nullptr;
    TButton* SqrtXButton = nullptr;
    TButton* PiXButton = nullptr;
    TButton* LogXButton = nullptr;
    TButton* LnXButton = nullptr;
    TButton* ExpXButton = nullptr;
    TButton* SinhXButton = nullptr;
    TButton* CoshXButton = nullptr;
    TButton* TanhXButton = nullptr;
    TButton* nFactXButton = nullptr;
    TButton* SinXButton = nullptr;
    TButton* CosXButton = nullptr;
    TButton* TanXButton = nullptr;
    TButton* ArcSinXButton = nullptr;
    TButton* ArcCosXButton = nullptr;
    TButton* ArcTanXButton = nullptr;
    TButton* NormXbutton = nullptr;
    TButton* InvNormXbutton = nullptr;

    // Two-operand operations, moves and clearing.
    TButton* PlusButton = nullptr;
    TButton* MinusButton = nullptr;
    TButton* MultiplyButton = nullptr;
    TButton* DivideButton = nullptr;
    TButton* XtoPowerYButton = nullptr;
    TButton* MoveToXButton = nullptr;
    TButton* MoveToYButton = nullptr;
    TButton* MoveToStorButton = nullptr;
    TButton* StoToXbutton = nullptr;
    TButton* StoToYbutton = nullptr;
    TButton* Button14 = nullptr;
    TButton* ClearXButton = nullptr;
    TButton* ClearYbutton = nullptr;
    TButton* CX_Button = nullptr;
    TButton* CY_button = nullptr;
    TButton* ClearAllButton = nullptr;
    TButton* ClrTableButton = nullptr;

    // Keypad.
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button5 = nullptr;
    TButton* Button6 = nullptr;
    TButton* Button7 = nullptr;
    TButton* Button8 = nullptr;
    TButton* Button9 = nullptr;
    TButton* Button10 = nullptr;
    TButton* Button11 = nullptr;
    TButton* Button12 = nullptr;
    TButton* Button13 = nullptr;

    TButton* HelpButton = nullptr;
    TButton* FlowersButton = nullptr;

    // Label boxes and frames.
    TMemo* InterChangeMemo = nullptr;
    TMemo* TransfXMemo = nullptr;
    TMemo* Memo1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* TransfXPanel = nullptr;
    TPanel* OprerationsPanel = nullptr;

    // Pictures.
    TImage* Flower1Image = nullptr;
    TImage* flower2Image = nullptr;
    TImage* Flower3Image = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;

    // Edit menu.
    QMenu* Edit1 = nullptr;
    QAction* Cut = nullptr;
    QAction* Copy = nullptr;
    QAction* Paste = nullptr;
    QAction* Undo1 = nullptr;

    // ---- Handlers, named after their control and event; the control
    // table wires them ----
    // Tracking table.
    void ClrTableButtonClick();

    // Two-operand operations, moves and clearing.
    void PlusButtonClick();
    void MinusButtonClick();
    void MultiplyButtonClick();
    void DivideButtonClick();
    void XtoPowerYButtonClick();
    void InterChangeMemoClick();
    void MoveToXButtonClick();
    void MoveToYButtonClick();
    void MoveToStorButtonClick();
    void StoToXbuttonClick();
    void StoToYbuttonClick();
    void ClearXButtonClick();
    void ClearYButtonClick();
    void ClearAllButtonClick();
    void ResultMemoChange();
    // The result's chord: z to the clipboard (window/chords.cpp).
    void ResultMemoCopy();

    // The angle unit. (A one-operand transformation's button runs its row of
    // the transformation table: see Transform.)
    void XComboBoxChange();

    // Entry.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button13Click();
    void Button11Click();
    void Button12Click();
    void CX_ButtonClick();
    void CY_ButtonClick();
    void RadioButton1Click();
    void EditXEnter();
    void EditYEnter();
    void EditXExit();
    void EditYExit();

    // Availability and modes.
    void EditXChange();
    void EditYChange();
    void ScRadioButtonClick();
    void ElRadioButtonClick();

    // Window.
    void FlowersButtonClick();
    void HelpButtonClick();

    // Where closing the main window leads (the close window) and where the
    // help button does (the help window); set by the program.
    std::function<void()> OnCloseRequest;
    std::function<void()> OnHelpRequest;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Tests and benchmarks look inside through this one door.
    friend struct TForm1Probe;

    // ---- The unit variables that the handlers share ----
    double WorkValue = 0;
    double AngleArg = 0;
    bool FirstInvalid = false;
    bool SecondInvalid = false;
    bool GonioUsed = false;
    int StepCount = 0;
    QString StepText;
    QString EnterText;
    QString ExitText;

    // ---- Start state and availability ----
    void FormCreate();
    // Applies what an availability rule decided (window/rules.h): the one
    // way controls are turned off and on after creation.
    void SetEnabled(const Switches& switches);
    // The rules that the calculator's steps apply, each through SetEnabled
    // (window/availability.cpp): the two button groups, and the moves of z
    // and s when z shows a result, z moves to x or y, z moves to s, and
    // everything is cleared.
    void DisableXbuttons();
    void EnableXbuttons();
    void ResultShown();
    void ResultMoved();
    void ResultStored();
    void StoreCleared();
    // The calculator mode, as the mode radio buttons show it.
    Mode CurrentMode() const;

    // ---- Numbers and checks ----
    // Reads an operand text with the current decimal separator, then with
    // "." and "," (see readOperandText); throws EConvertError or EOverflow.
    double StringToFloat(const QString& text) const;
    QString FloatToText(long double value) const; // the general number text
    // Reads a box's text as StringToFloat does; nothing when it is no number
    // or beyond the double range. Raises no fault.
    std::optional<double> ReadOperand(const TEdit* box) const;
    // The operand checks: they set the flags and WorkValue, say what failed,
    // and give the operands they read (nothing when a check failed), so that
    // each operand text is read once.
    struct OperandPair {
        double x;
        double y;
    };
    std::optional<double> CheckSingleX();
    std::optional<double> CheckSingleY();
    std::optional<OperandPair> CheckDouble();

    // ---- Tracking table ----
    void AdjustTable();
    void WriteAction(const QString& label); // the Action cell of the coming step
    QString CellText(const QString& text);  // a box text as the table shows it

    // ---- Steps shared by the handlers ----
    // The entry target's box.
    struct Target {
        TEdit* box;
        bool isX;
    };
    Target EntryTarget() const;
    // The check of the target's operand: its value, or nothing.
    std::optional<double> CheckTarget(const Target& target);
    // One transformation of the entry target, as its row says.
    void Transform(const Transformation& row);
    // Computes a transformation of the operand v, stores what it keeps and
    // gives the text the target's box is to show.
    QString TransformedText(const Transformation& row, double v);
    template <typename Operation> void TwoOperandOperation(Operation op, const char* label);
    void MoveResultTo(TEdit* box, const char* label);
    void AppendDigit(const QString& character);
    void RemoveLastCharacter(TEdit* box);
    void ChangeButtonName();
    void EnterOperandBox(bool isX);
    void ExitOperandBox(TEdit* box, const char* label);
    void OperandChanged(bool isX);

    // ---- The window ----
    // The layout (window/layout.cpp).
    void CreateControls();
    void PlaceWindow();
    void SizeOnFirstShow();
    // The layout's colours and texts that read on them (window/colours.cpp):
    // all of them; the background of the window's areas; a control's own,
    // set as it is made, so that the controls on it take them from it when
    // they are made.
    void ApplyColours();
    void ApplyBackground();
    void ApplyColoursOf(const ControlEntry& entry);
    // The handlers (window/handler_wiring.cpp).
    void ConnectHandlers();
    // The key chords (window/chords.cpp).
    void ConnectChords();
    // The Edit menu (window/edit_menu.cpp).
    void CreateMenu();
    // What screen readers hear besides the controls' names: the registers
    // an action changed, the table cells' rows and steps (window/spoken_words.cpp).
    void ConnectSpeech();
    enum class EditAction { Cut, Copy, Paste, Undo };
    // Runs an Edit menu action on the focused box of this window, if any.
    void ApplyEditAction(EditAction action);
    void UpdateEditActions();
    QScrollArea* scroller_ = nullptr;
    QWidget* client_ = nullptr;
    bool sized_ = false;
};

} // namespace vantorel
