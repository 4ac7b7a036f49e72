/*
 * Builds the editor dialog and runs the path from typed text to picture, accepted text or exported
 * file. Each change of the input runs typeset_input, which loads the joined lines into a fresh
 * engine, draws them and replaces the preview if that succeeds. OK and export go through the same
 * check first, so a formula that fails it is neither returned nor saved. The keys, the operator
 * palette, the variable list and the dimension dialog all write into the one input widget, and
 * through it they trigger the same typesetting.
 */
#include "mechanics/formula/editor/formula_editor_window.h"

#include "common/base/files.h"
#include "common/ui/prompts.h"
#include "mechanics/formula/editor/formula_pictures.h"
#include "mechanics/formula/editor/operator_palette.h"
#include "mechanics/formula/engine/formula_engine.h"
#include "mechanics/formula/typeset/formula_picture.h"

#include <QBuffer>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringList>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace mechanics::formula {

namespace {

// Logical pixels. A larger picture keeps its size and is scrolled, because the picture label is
// sized to the picture and not to this area.
const QSize preview_size(187, 182); // the preview area: pictures up to this size are centred in it
// The order of the entries matters: export_picture takes filter 1 as the metafile and any other
// value as the bitmap.
const QString export_filters = QStringLiteral("Bitmaps (*.bmp)|*.bmp|矢量图(*.emf)|*.emf");

// The families are tried in order, so a system without the first two still gets a font with
// Chinese glyphs if it has the third. The size is in pixels because the widgets around the text
// have fixed pixel sizes.
QFont song_font(int pixels, bool bold = false) {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// The order of construction matters in places. The stacked pages must go in as templates first and
// variables second, since offer_variables picks them by index. The input and the picture label
// must exist before the closing typeset_input. Building the keys also sets shift_, which stays
// null until the editing row is made.
FormulaEditorWindow::FormulaEditorWindow(ui::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(QStringLiteral("公式编辑器"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFont(song_font(12));

    input_ = new QPlainTextEdit(this);
    input_->setToolTip(QStringLiteral("输入区"));
    input_->setFont(song_font(14));
    input_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    input_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    input_->setFixedHeight(48);

    picture_ = new QLabel;
    picture_->setAlignment(Qt::AlignCenter);
    preview_ = new QScrollArea(this);
    preview_->setToolTip(QStringLiteral("预览区"));
    // The scroll area takes ownership of the label. It does not resize its widget by default, so
    // typeset_input must resize the label whenever the picture changes.
    preview_->setWidget(picture_);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::NoFrame);
    preview_->viewport()->setBackgroundRole(QPalette::Button); // the picture's own ground
    preview_->viewport()->setAutoFillBackground(true);
    preview_->setFixedSize(preview_size);
    auto* preview_group = new QGroupBox(this);
    auto* preview_layout = new QVBoxLayout(preview_group);
    preview_layout->setContentsMargins(2, 2, 2, 2);
    preview_layout->addWidget(preview_);

    // The templates and the variable list share one place: an opener that offers variables puts the
    // templates away.
    side_ = new QStackedWidget(this);
    side_->addWidget(build_keys(template_keys(), true));
    auto* list_page = new QWidget;
    auto* list_layout = new QVBoxLayout(list_page);
    list_layout->setContentsMargins(4, 4, 4, 4);
    list_layout->addWidget(new QLabel(QStringLiteral("变量列表："), list_page));
    variables_ = new QListWidget(list_page);
    list_layout->addWidget(variables_);
    side_->addWidget(list_page);

    auto* left = new QVBoxLayout;
    left->addWidget(input_);
    auto* below_input = new QHBoxLayout;
    below_input->addWidget(preview_group);
    below_input->addWidget(side_);
    left->addLayout(below_input);
    auto* right = new QVBoxLayout;
    right->addWidget(build_keys(editing_keys(), false));
    right->addWidget(build_keys(keypad_keys(), true));
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);

    auto* commands = new QGroupBox(this);
    auto* command_row = new QHBoxLayout(commands);
    example_button_ = new QPushButton(QStringLiteral("显示实例"), commands);
    auto* settings_button = new QPushButton(QStringLiteral("输出设置"), commands);
    auto* export_button = new QPushButton(QStringLiteral("导出表达式"), commands);
    auto* ok_button = new QPushButton(QStringLiteral("确定"), commands);
    auto* cancel_button = new QPushButton(QStringLiteral("取消"), commands);
    for (QPushButton* button : {example_button_, settings_button, export_button, ok_button, cancel_button}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in
        // another child could then click one of them.
        button->setAutoDefault(false);
        button->setMinimumSize(75, 27);
        command_row->addWidget(button);
    }

    example_area_ = new QGroupBox(QStringLiteral("实例显示"), this);
    auto* example_layout = new QHBoxLayout(example_area_);
    example_picture_ = new QLabel(example_area_);
    example_picture_->setFixedSize(120, 95);
    example_picture_->setAlignment(Qt::AlignCenter);
    example_picture_->setFrameShape(QFrame::StyledPanel);
    example_picture_->setStyleSheet(QStringLiteral("background: white"));
    example_picture_->hide();
    example_text_ = new QLabel(example_area_);
    QFont label_font(QStringLiteral("Times New Roman"));
    label_font.setPixelSize(13);
    label_font.setBold(true);
    example_text_->setFont(label_font);
    example_text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    example_layout->addWidget(example_picture_);
    example_layout->addWidget(new QLabel(QStringLiteral("对应的函数       "), example_area_));
    example_layout->addWidget(example_text_, 1);
    example_area_->setFixedHeight(131);
    example_area_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(commands);
    layout->addWidget(example_area_);
    // Ties the window to its size hint, so that it grows and shrinks by itself when
    // toggle_example_area shows or hides the example area.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    palette_ = new OperatorPalette(this);
    settings_dialog_ = new OutputSettingsDialog(prompts_, this);
    // The dialog knows nothing of the editor: it gets this function and through it writes between
    // the brackets that grid_key has just inserted.
    dimension_dialog_ = new DimensionDialog(
        prompts_, [this](const QString& text) { insert_at_caret(text); }, this);

    // Connected once the input, the label and the keys exist, as the slot draws at once. Code that
    // edits the input therefore needs no call of its own to refresh the preview.
    connect(input_, &QPlainTextEdit::textChanged, this, &FormulaEditorWindow::typeset_input);
    connect(palette_, &OperatorPalette::insert_requested, this, &FormulaEditorWindow::insert);
    // The example belongs to the last template key, so it is put away before a name goes in. The
    // name replaces the selection, if there is one, so a selected placeholder can be filled by a
    // double-click.
    connect(variables_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        hide_example();
        input_->insertPlainText(item->text());
    });
    connect(example_button_, &QPushButton::clicked, this, &FormulaEditorWindow::toggle_example_area);
    connect(settings_button, &QPushButton::clicked, this, &FormulaEditorWindow::open_output_settings);
    connect(export_button, &QPushButton::clicked, this, &FormulaEditorWindow::export_picture);
    connect(ok_button, &QPushButton::clicked, this, &FormulaEditorWindow::accept_formula);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    // Gives formula_invalid_ a value that fits the starting text before anyone asks for it.
    typeset_input();
}

FormulaEditorWindow::~FormulaEditorWindow() = default;

void FormulaEditorWindow::clear_input() {
    input_->clear();
    typeset_input();
}

void FormulaEditorWindow::offer_variables(const QStringList& names) {
    variables_->clear();
    variables_->addItems(names);
    // Page 0 holds the templates and page 1 the list, in the order the constructor added them.
    side_->setCurrentIndex(names.isEmpty() ? 0 : 1);
}

// Blocks until the dialog closes. The text comes from return_text_, which accept_formula fills
// before it calls accept(), so it is already set when exec() returns Accepted.
std::optional<QString> FormulaEditorWindow::edit() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return return_text_;
}

// Joins without a separator and stops at the first empty line: "a+", "b", "", "c" gives "a+b", and
// "c" is ignored. Drawing, accepting and exporting all read the input through here, so they agree
// on what the formula is.
QString FormulaEditorWindow::joined_input() const {
    QString joined;
    for (QTextBlock line = input_->document()->begin(); line.isValid(); line = line.next()) {
        if (line.text().isEmpty()) break;
        joined += line.text();
    }
    return joined;
}

FormulaFont FormulaEditorWindow::output_font() const {
    return {settings_.font_name, static_cast<int>(settings_.font_size)};
}

// Loads the text anew on each call, so the result depends on the current input and settings and
// not on the last preview. A load result that tests true means failure, and the null image
// returned then is what typeset_input recognises as an invalid formula. The ground is the button
// colour, the same role the preview's viewport is filled with, so the picture shows no edge.
QImage FormulaEditorWindow::picture(qreal pixel_ratio) const {
    FormulaEngine engine;
    if (engine.load(joined_input().toStdString())) return {};
    return formula_image(*engine.root(), metrics_, output_font(), settings_.colour, palette().color(QPalette::Button),
                         pixel_ratio);
}

bool FormulaEditorWindow::typeset_input() {
    // Drawn at the screen's pixel ratio to stay sharp on dense displays.
    const QImage shown = picture(devicePixelRatioF());
    formula_invalid_ = shown.isNull();
    if (formula_invalid_) return false;
    picture_->setPixmap(QPixmap::fromImage(shown));
    // The label needs logical pixels, not the image's own: at a ratio of 2, an image of 300 × 100
    // gives a label of 150 × 50. Without this the scroll area would keep the size of the earlier
    // picture.
    picture_->resize(shown.deviceIndependentSize().toSize());
    return true;
}

// An invalid formula leaves the window open and return_text_ untouched. The text is stored before
// accept(), since that ends the exec() in edit().
void FormulaEditorWindow::accept_formula() {
    if (!typeset_input()) return;
    return_text_ = joined_input();
    accept();
}

// The file's bytes are put together in memory first and written in one go at the end, so both
// formats share the same write and the same error message. A cancelled file dialog ends the export
// before anything is drawn.
void FormulaEditorWindow::export_picture() {
    if (!typeset_input()) return;
    ui::FileRequest request;
    request.filters = ui::FileFilter::list_from(export_filters);
    const auto target = prompts_.save_file(this, request);
    if (!target) return;
    QString path = target->path;
    QByteArray bytes;
    if (target->filter != 1) {
        if (!path.contains(QStringLiteral(".bmp"))) path += QStringLiteral(".bmp");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // picture() is called with its default ratio of 1, so the saved size does not depend on
        // the screen. RGB32 has no alpha channel.
        picture().convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    } else {
        if (!path.contains(QStringLiteral(".emf"))) path += QStringLiteral(".emf");
        // The metafile is drawn from the formula tree instead of from pixels, so the text has to
        // be loaded again here; picture() hands out only the finished image.
        FormulaEngine engine;
        if (engine.load(joined_input().toStdString())) return;
        bytes = formula_metafile(*engine.root(), metrics_, output_font(), settings_.colour);
    }
    const base::FileWritten written =
        base::write_file_atomically(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (!written) prompts_.message(this, QString::fromStdString(written.error));
}

void FormulaEditorWindow::set_output_settings(const OutputSettings& settings) {
    settings_ = settings;
    typeset_input();
}

void FormulaEditorWindow::open_output_settings() {
    settings_dialog_->load(settings_);
    // The dialog works on what load() gave it, and settings_ changes only on Accepted, so a cancel
    // leaves the old font, size and colour in force.
    if (settings_dialog_->exec() == QDialog::Accepted) settings_ = settings_dialog_->settings();
    typeset_input();
}

void FormulaEditorWindow::toggle_example_area() {
    // isHidden() reads the area's own flag, whereas isVisible() would also be false while the
    // editor itself is not on screen, and the toggle would then open an area that is already open.
    const bool open = example_area_->isHidden();
    example_area_->setVisible(open);
    example_button_->setText(open ? QStringLiteral("隐藏实例") : QStringLiteral("显示实例"));
}

void FormulaEditorWindow::hide_example() {
    example_picture_->hide();
    example_text_->clear();
}

// Fills the area even while it is closed, so opening it later shows the example of the last key
// used.
void FormulaEditorWindow::show_example(const QString& text) {
    example_text_->setText(text);
    QPixmap picture =
        formula_pixmap(text, metrics_, FormulaFont{QStringLiteral("Times New Roman"), 16}, Qt::black, Qt::white);
    // Room and pixmap are compared in device pixels. If the label's contents are 116 × 91 and the
    // ratio is 2, the room is 232 × 182; a pixmap of 464 × 100 is scaled to 232 × 50 and shows as
    // 116 × 25. Smaller pictures are not enlarged.
    const QSize room = example_picture_->contentsRect().size() * picture.devicePixelRatio();
    if (picture.width() > room.width() || picture.height() > room.height()) {
        const qreal ratio = picture.devicePixelRatio();
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Set again after scaling, because without the ratio the label would take device pixels
        // for logical ones and show the picture too large.
        picture.setDevicePixelRatio(ratio);
    }
    example_picture_->setPixmap(picture);
    example_picture_->show();
}

void FormulaEditorWindow::changeEvent(QEvent* event) {
    // Change events of other kinds, such as a new title or font, can arrive while the constructor
    // is still running and palette_ is not yet set. The type test must therefore stay in front of
    // any use of the members.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        input_->setFocus();
        palette_->hide();
    }
    QDialog::changeEvent(event);
}

// Closes the palette on a click on the window's bare ground; a press that a child widget accepts
// does not arrive here.
void FormulaEditorWindow::mousePressEvent(QMouseEvent* event) {
    palette_->hide();
    QDialog::mousePressEvent(event);
}

void FormulaEditorWindow::hideEvent(QHideEvent* event) {
    palette_->hide(); // it is a window of its own and would stay behind
    QDialog::hideEvent(event);
}

} // namespace mechanics::formula
