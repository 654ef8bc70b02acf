/*
 * Binds each model control to a Qt widget. push copies the model's state into the widget and pull
 * copies back only what the cashier changed, which a flag such as edited or clicked records when
 * the widget's signal fires. connectEvents sends widget signals to the FormBinder through
 * runEvent, click or choose. push compares before it sets, so a widget that already shows the
 * model's value keeps its caret, selection and buttons. makeDefaultBinding creates the widget that
 * fits a control's kind and pairs it with its binding.
 */
#include "app/ui/control_bindings.h"

#include "app/ui/form_binder.h"
#include "app/ui/widget_colours.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

// Maps the model's horizontal alignment to Qt's; a value the switch does not name falls back to
// left.
Qt::Alignment toQtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void EditBinding::push() {
    const Control& model = control();
    const QString text = model.text();
    // The limit is for typing; a longer text the program set is shown whole, never cut.
    const int limit = model.maxLength > 0 ? std::max(model.maxLength, int(text.size())) : 32767;
    // A maxLength of 0 means no limit, and 32767 is QLineEdit's own default; with maxLength 10 and
    // a 15-character text the limit becomes 15.
    if (edit.maxLength() != limit) edit.setMaxLength(limit);
    if (edit.text() != text) edit.setText(text);
    edit.setReadOnly(model.readOnly);
    edit.setAlignment(toQtAlignment(model.alignment) | Qt::AlignVCenter);
    // The model's selection is clamped into the text: for "abc" with selStart 5 and selLength 2,
    // start becomes 3 and length clamp(2, 0, 0) = 0, so only the caret goes to the end.
    const int start = std::clamp(model.selStart, 0, int(text.size()));
    const int length = std::clamp(model.selLength, 0, int(text.size()) - start);
    if (length > 0) {
        // The selection is reapplied only when the widget shows a different one.
        if (edit.selectionStart() != start || edit.selectedText().size() != length)
            edit.setSelection(start, length);
    } else if (edit.hasSelectedText() || edit.cursorPosition() != start) {
        // Without a selection, the caret is moved only if a selection must be cleared or the caret
        // is elsewhere.
        edit.setCursorPosition(start);
    }
    setBackground(edit, QPalette::Base, model.colour);
    setForeground(edit, QPalette::Text, model.fontColour);
}

// The text is copied only after the cashier typed (textEdited set edited), so the model's setText
// runs for user edits alone. The selection is always copied; with none selected, the caret becomes
// selStart and selLength is 0.
void EditBinding::pull() {
    Control& model = control();
    if (edited) {
        edited = false;
        model.setText(edit.text());
    }
    if (edit.hasSelectedText()) {
        model.selStart = edit.selectionStart();
        model.selLength = int(edit.selectedText().size());
    } else {
        model.selStart = edit.cursorPosition();
        model.selLength = 0;
    }
}

namespace {

// A click in an edit is the mouse button let go inside it: the caret the press placed is in the
// model by then, and a selection the click handler makes is what the cashier sees.
class EditClickFilter : public QObject {
public:
    // Parented to the edit, the filter is deleted with it; it returns false, so the edit still
    // handles every event itself.
    EditClickFilter(QLineEdit& edit, std::function<void()> clicked)
        : QObject(&edit), clicked(std::move(clicked)) {
        edit.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            clicked();
        return false;
    }

private:
    std::function<void()> clicked;
};

} // namespace

// Typing and left clicks go to the binder; the click filter is owned by the edit.
void EditBinding::connectEvents(FormBinder& binder) {
    // The edit is pulled into the model at the start of the event, which fires onChange.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [this, &binder] {
        // Set before runEvent, so the pull at the start of the event copies the typed text.
        edited = true;
        binder.runEvent({});
    });
    new EditClickFilter(edit, [this, &binder] { binder.click(control()); });
}

// Sets up the memo as a single, unscrolled, unwrapped line with a 2-pixel document margin, and
// notes every text change.
MemoBinding::MemoBinding(Control& control, QPlainTextEdit& memo)
    : WidgetBinding(control, memo), memo(memo) {
    // The window's memos are a line high: scroll arrows would hide the text they scroll.
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.document()->setDocumentMargin(2);
    // textChanged also fires for the program's own setPlainText, so push clears the flag after
    // setting the text.
    QObject::connect(&memo, &QPlainTextEdit::textChanged, &memo, [this] { edited = true; });
}

void MemoBinding::push() {
    const Control& model = control();
    if (memo.toPlainText() != model.text()) memo.setPlainText(model.text());
    memo.setReadOnly(model.readOnly);
    edited = false; // the text set just above is the model's own
    setBackground(memo, QPalette::Base, model.colour);
    setForeground(memo, QPalette::Text, model.fontColour);
}

// Only text the cashier changed reaches the model; the flag is cleared first.
void MemoBinding::pull() {
    if (!edited) return;
    edited = false;
    control().setText(memo.toPlainText());
}

// Copies the text, alignment and colours into the label.
void LabelBinding::push() {
    const Control& model = control();
    if (label.text() != model.text()) label.setText(model.text());
    label.setAlignment(toQtAlignment(model.alignment) | Qt::AlignVCenter);
    // A label shows the colour of what lies under it unless it has one of its own.
    label.setAutoFillBackground(!model.colour.isSystem());
    // The palette is set only with a colour of its own; a system colour leaves the label's
    // background unfilled.
    if (!model.colour.isSystem()) setBackground(label, QPalette::Window, model.colour);
    setForeground(label, QPalette::WindowText, model.fontColour);
}

ButtonBinding::ButtonBinding(Control& control, QPushButton& button)
    : WidgetBinding(control, button), button(button) {
    // Enter presses the focused button, as on the cashier's desktop.
    button.setAutoDefault(true);
}

// A button has only its caption pushed; it sends clicks and pulls nothing.
void ButtonBinding::push() {
    if (button.text() != control().text()) button.setText(control().text());
}

void ButtonBinding::connectEvents(FormBinder& binder) {
    QObject::connect(&button, &QPushButton::clicked, &button,
                     [this, &binder] { binder.click(control()); });
}

// setChecked from push does not emit clicked, which Qt emits only for user activation or click(),
// so it leaves the pull flag alone.
void CheckBoxBinding::push() {
    if (box.text() != control().text()) box.setText(control().text());
    if (box.isChecked() != control().checked) box.setChecked(control().checked);
    setForeground(box, QPalette::WindowText, control().fontColour);
}

// The checked state reaches the model only after a click, so a state the program set is never
// overwritten.
void CheckBoxBinding::pull() {
    if (!clicked) return;
    clicked = false;
    control().checked = box.isChecked();
}

void CheckBoxBinding::connectEvents(FormBinder& binder) {
    // The flag is set before binder.click, so the new checked state is in place for the next pull.
    QObject::connect(&box, &QCheckBox::clicked, &box, [this, &binder] {
        clicked = true;
        binder.click(control());
    });
}

// A plain box with no model state to push or pull.
FrameBinding::FrameBinding(Control& control, QFrame& frame) : WidgetBinding(control, frame) {
    frame.setFrameShape(QFrame::Box);
    // Drawn over the fields it surrounds, it must not take their clicks.
    frame.setAttribute(Qt::WA_TransparentForMouseEvents);
}

RadioGroupBinding::RadioGroupBinding(ChoiceControl& choice, QGroupBox& box)
    : WidgetBinding(choice, box), choice(choice), box(box) {
    // The layout is owned by the group box; push adds the radio buttons to it.
    new QVBoxLayout(&box);
}

// Focus goes to the checked button, else to the first button, else to the box itself when there
// are no items.
QWidget& RadioGroupBinding::focusWidget() const {
    if (QAbstractButton* checked = buttons.checkedButton()) return *checked;
    const QList<QAbstractButton*> all = buttons.buttons();
    if (all.isEmpty()) return box;
    return *all.first();
}

// The buttons are rebuilt only when their count differs from the items', with ids equal to item
// indices: for 3 items and 2 buttons, both are deleted and three are made with ids 0, 1 and 2.
// With equal counts the buttons stay and only captions and checks are updated; an itemIndex of -1
// leaves all unchecked.
void RadioGroupBinding::push() {
    if (box.title() != choice.label) box.setTitle(choice.label);
    QList<QAbstractButton*> shown = buttons.buttons();
    if (shown.size() != choice.items.size()) {
        qDeleteAll(shown);
        for (int i = 0; i < choice.items.size(); ++i) {
            auto* radio = new QRadioButton(&box);
            box.layout()->addWidget(radio);
            buttons.addButton(radio, i);
        }
        shown = buttons.buttons();
    }
    // With no item chosen every button must show unchecked, which an exclusive group forbids.
    buttons.setExclusive(false);
    for (int i = 0; i < shown.size(); ++i) {
        // Looked up by id, so button i always shows item i whatever order buttons() lists them in.
        QAbstractButton* radio = buttons.button(i);
        if (radio->text() != choice.items[i]) radio->setText(choice.items[i]);
        radio->setChecked(i == choice.itemIndex);
    }
    buttons.setExclusive(true);
}

void RadioGroupBinding::connectEvents(FormBinder& binder) {
    // The clicked button's id is the item's index; the model's choice is made inside
    // binder.choose.
    QObject::connect(&buttons, &QButtonGroup::idClicked, &box, [this, &binder](int index) {
        binder.choose(choice, [this, index] { choice.choose(index); });
    });
}

// The list is rebuilt only when the items differ; clear leaves no current item, which
// setCurrentIndex then corrects. An itemIndex of -1 shows no item, and the placeholder shows the
// model's text instead.
void ComboBinding::push() {
    QStringList shown;
    for (int i = 0; i < combo.count(); ++i) shown << combo.itemText(i);
    if (shown != choice.items) {
        combo.clear();
        combo.addItems(choice.items);
    }
    if (combo.currentIndex() != choice.itemIndex) combo.setCurrentIndex(choice.itemIndex);
    combo.setPlaceholderText(choice.itemIndex < 0 ? choice.text() : QString());
}

void ComboBinding::connectEvents(FormBinder& binder) {
    // activated fires only for the cashier's choice, not for the setCurrentIndex in push.
    QObject::connect(&combo, &QComboBox::activated, &combo, [this, &binder](int index) {
        binder.choose(choice, [this, index] { choice.choose(index); });
    });
}

// Two columns, key and value, read only, one selectable cell at a time, and no row numbers.
ValueListBinding::ValueListBinding(ValueListEditor& list, QTableWidget& table)
    : WidgetBinding(list, table), list(list), table(table) {
    table.setColumnCount(2);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setStretchLastSection(true);
}

// Items are made on first use; existing ones get new text only when it differs.
void setTableCell(QTableWidget& table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table.item(row, column);
    if (!item) {
        table.setItem(row, column, new QTableWidgetItem(text));
    } else if (item->text() != text) {
        item->setText(text);
    }
}

// All labels are set at once, and only when some heading differs from the one shown.
void setTableHeadings(QTableWidget& table, const QStringList& headings) {
    for (int column = 0; column < headings.size(); ++column) {
        const QTableWidgetItem* item = table.horizontalHeaderItem(column);
        if (!item || item->text() != headings[column]) {
            table.setHorizontalHeaderLabels(headings);
            return;
        }
    }
}

// The list's rows are counted from 1 and the table's from 0: list row 1 is table row 0, and a
// currentRow of 0 gives table row -1, no current cell. The current cell is always in the value
// column.
void ValueListBinding::push() {
    setTableHeadings(table, {list.keyTitle, list.valueTitle});
    if (table.rowCount() != list.rowCount()) table.setRowCount(list.rowCount());
    for (int row = 1; row <= list.rowCount(); ++row) {
        setTableCell(table, row - 1, 0, list.key(row));
        setTableCell(table, row - 1, 1, list.value(row));
    }
    if (table.currentRow() != list.currentRow - 1 || table.currentColumn() != 1)
        table.setCurrentCell(list.currentRow - 1, 1);
    setBackground(table, QPalette::Base, list.colour);
}

void ValueListBinding::connectEvents(FormBinder& binder) {
    // Table row 2 becomes list.currentRow 3.
    QObject::connect(&table, &QTableWidget::currentCellChanged, &table, [this, &binder](int row) {
        binder.runEvent([this, row] { list.currentRow = row + 1; });
    });
}

namespace {

// The widget is created with the parent, which owns it; the binding keeps a reference.
template <typename Binding, typename Widget, typename Model>
std::unique_ptr<WidgetBinding> made(Model& model, QWidget& parent) {
    return std::make_unique<Binding>(model, *new Widget(&parent));
}

} // namespace

// The choice and value-list kinds need the control's class to match; a mismatch, like any kind not
// named here, ends in the logic_error.
std::unique_ptr<WidgetBinding> makeDefaultBinding(Control& control, QWidget& parent) {
    switch (control.kind()) {
    case Control::Kind::Edit:
        return made<EditBinding, QLineEdit>(control, parent);
    case Control::Kind::Memo:
        return made<MemoBinding, QPlainTextEdit>(control, parent);
    case Control::Kind::Label:
        return made<LabelBinding, QLabel>(control, parent);
    case Control::Kind::Button:
        return made<ButtonBinding, QPushButton>(control, parent);
    case Control::Kind::CheckBox:
        return made<CheckBoxBinding, QCheckBox>(control, parent);
    case Control::Kind::Frame:
        return made<FrameBinding, QFrame>(control, parent);
    case Control::Kind::RadioGroup:
        if (auto* choice = dynamic_cast<ChoiceControl*>(&control))
            return made<RadioGroupBinding, QGroupBox>(*choice, parent);
        break;
    case Control::Kind::ComboBox:
        if (auto* choice = dynamic_cast<ChoiceControl*>(&control))
            return made<ComboBinding, QComboBox>(*choice, parent);
        break;
    case Control::Kind::ValueList:
        if (auto* list = dynamic_cast<ValueListEditor*>(&control))
            return made<ValueListBinding, QTableWidget>(*list, parent);
        break;
    }
    // A control class of its own needs a binding its window's view gives it.
    throw std::logic_error("no widget for control " + control.name().toStdString());
}
