/*
 * Shows a modal file dialog whose widgets hold no decisions of their own. User actions go to a
 * FileChooserModel, and the model's state is then copied back into the lists and the edit. Actions
 * that may open or choose something pass the model's outcome to act, which closes the frame, shows
 * a message or redraws. The code given to the frame's done becomes the return value, and a path is
 * handed back only with 0.
 */
#include "platform/file_chooser.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include "platform/dos_services.h"
#include "platform/file_chooser_model.h"
#include "platform/message_box.h"
#include "platform/modal_frame.h"
#include "platform/screen_widgets.h"

namespace quorix::platform {
namespace {

// Control identifiers of the layout.
constexpr int kIdFileList = 202;
constexpr int kIdSelect = 203;
constexpr int kIdCancel = 204;
constexpr int kIdEdit = 205;
constexpr int kIdDirectoryList = 206;
constexpr int kIdNew = 209;
constexpr int kIdMessage = 210;
constexpr int kIdFilesLabel = 102;
constexpr int kIdPath = 103;
constexpr int kIdSelectedLabel = 107;
constexpr int kIdIcon = 110;

// Horizontal and vertical dialog units differ in size, so each axis has its own conversion.
QRect dialogRect(int x, int y, int width, int height) {
  return QRect(dialogUnitsX(x), dialogUnitsY(y), dialogUnitsX(width), dialogUnitsY(height));
}

// Stores the layout's identifier as a dynamic property, to be read back with
// property("controlId").
void tag(QWidget* widget, int id) { widget->setProperty("controlId", id); }

class FileChooserDialog {
 public:
  FileChooserDialog(const FileChooserRequest& request)
      : model_(currentDirectory(), request.pattern, request.defaultName),
        frame_(QStringLiteral(" *  File Chooser  * ")) {
    QWidget* c = frame_.content();
    frame_.setContentSize(QSize(dialogUnitsX(217), dialogUnitsY(149)));
    frame_.move(request.ownerX + dialogUnitsX(31), request.ownerY + dialogUnitsY(18));

    message_ = new QLabel(QString::fromStdString(request.prompt), c);
    message_->setGeometry(dialogRect(35, 10, 150, 16));
    message_->setAlignment(Qt::AlignCenter);
    tag(message_, kIdMessage);

    auto* icon = new QLabel(c);
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(32, 32));
    icon->setGeometry(dialogRect(190, 8, 16, 16));
    tag(icon, kIdIcon);

    auto* selected = new QLabel(QStringLiteral("Selected File -->"), c);
    selected->setGeometry(dialogRect(14, 36, 72, 10));
    tag(selected, kIdSelectedLabel);

    edit_ = new QLineEdit(c);
    edit_->setGeometry(dialogRect(87, 34, 89, 12));
    tag(edit_, kIdEdit);

    auto* filesLabel = new QLabel(QStringLiteral("Files"), c);
    filesLabel->setGeometry(dialogRect(14, 51, 60, 10));
    tag(filesLabel, kIdFilesLabel);

    path_ = new QLabel(c);
    path_->setGeometry(dialogRect(92, 51, 120, 10));
    tag(path_, kIdPath);

    files_ = new QListWidget(c);
    files_->setGeometry(dialogRect(14, 62, 60, 74));
    tag(files_, kIdFileList);

    directories_ = new QListWidget(c);
    directories_->setGeometry(dialogRect(92, 62, 60, 74));
    tag(directories_, kIdDirectoryList);

    select_ = new QPushButton(QStringLiteral("&Select"), c);
    select_->setGeometry(dialogRect(169, 63, 40, 14));
    tag(select_, kIdSelect);
    newButton_ = new QPushButton(QStringLiteral("New"), c);
    newButton_->setGeometry(dialogRect(169, 90, 40, 14));
    // Hidden rather than left out, so newButton_ points to a button in either case.
    newButton_->setVisible(request.allowNew);
    tag(newButton_, kIdNew);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), c);
    cancel->setGeometry(dialogRect(169, 118, 40, 14));
    tag(cancel, kIdCancel);

    // A single click only puts the name in the edit; the dialog stays open until Select.
    QObject::connect(files_, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
      model_.fileSelected(item->text().toStdString());
      showEdit();
    });
    // The name is set again before select, so the clicked item is what gets chosen, whatever the
    // edit held.
    QObject::connect(files_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
      model_.fileSelected(item->text().toStdString());
      act(model_.select());
    });
    QObject::connect(directories_, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
      model_.directorySelected(item->text().toStdString());
      showEdit();
    });
    // Opening this way keeps the current pattern, whereas Select on the text that a single click
    // leaves would change it to "*.*".
    QObject::connect(directories_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
      act(model_.directoryOpened(item->text().toStdString()));
    });
    // textEdited reports the user's typing but not setText, so showEdit does not feed the model
    // its own text back.
    QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString& text) {
      model_.editChanged(text.toStdString());
      select_->setEnabled(model_.selectEnabled());
    });
    QObject::connect(select_, &QPushButton::clicked, [this] { act(model_.select()); });
    QObject::connect(newButton_, &QPushButton::clicked, [this] { frame_.done(1); });
    QObject::connect(cancel, &QPushButton::clicked, [this] { frame_.done(-1); });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), c);
    // Limits the key to times when the focus is inside this dialog's content.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, [this] { frame_.done(-1); });
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto* enter = new QShortcut(QKeySequence(key), c);
      enter->setContext(Qt::WidgetWithChildrenShortcut);
      QObject::connect(enter, &QShortcut::activated, [this] {
        // A focused button other than Select takes the key itself, so Enter on Cancel cancels.
        // From the edit or a list it means Select, and does nothing while that is disabled.
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (button && button != select_) {
          button->click();
        } else if (select_->isEnabled()) {
          select_->click();
        }
      });
    }
    refresh();
    showEdit();
    // Has to come after showEdit, because setText drops the selection. Typing then replaces the
    // default name.
    edit_->selectAll();
  }

  // Blocks until a handler ends the dialog. For New and Cancel the result is emptied, so a path
  // never comes with those codes.
  int run(std::string& result) {
    int outcome = frame_.exec(edit_);
    result = outcome == 0 ? model_.result() : std::string();
    return outcome;
  }

 private:
  // Replaces the whole text and so moves the cursor to the end; the typing handler therefore
  // updates only the button.
  void showEdit() {
    edit_->setText(QString::fromStdString(model_.editText()));
    select_->setEnabled(model_.selectEnabled());
  }

  void refresh() {
    // Clearing deletes the items, including the one whose double-click may have led here; the
    // handler has copied its text by then.
    files_->clear();
    for (const std::string& name : model_.files()) files_->addItem(QString::fromStdString(name));
    directories_->clear();
    for (const std::string& name : model_.directories())
      directories_->addItem(QString::fromStdString(name));
    path_->setText(QString::fromStdString(model_.directory()));
  }

  void act(FileChooserModel::Outcome outcome) {
    switch (outcome) {
      case FileChooserModel::Outcome::kChosen: frame_.done(0); return;
      // The model has stored the path before it reports this outcome, so run can fetch it
      // afterwards.
      case FileChooserModel::Outcome::kNoName:
        showMessageBox("!!! Error !!!", "No filename specified.", MessageBoxButtons::kOk,
                       MessageBoxIcon::kInformation);
        return;
      // An opened directory, a new pattern and a failed move all arrive here, so the widgets are
      // redrawn from whatever the model now holds.
      default:
        refresh();
        showEdit();
        return;
    }
  }

  // Members are built in this order, so the model exists before the frame and the handlers that
  // use it.
  FileChooserModel model_;
  ModalFrame frame_;
  QLabel* message_;
  QLabel* path_;
  QLineEdit* edit_;
  QListWidget* files_;
  QListWidget* directories_;
  QPushButton* select_;
  QPushButton* newButton_;
};

}  // namespace

int runFileChooser(const FileChooserRequest& request, std::string& result) {
  result.clear();
  if (!virtualScreen()) return -1;  // a chooser that cannot be made cancels
  FileChooserDialog dialog(request);
  return dialog.run(result);
}

}  // namespace quorix::platform
