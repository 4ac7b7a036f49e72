#pragma once
#include <QDialog>

#include <string>

class QLineEdit;

namespace circuit {

/// The small "定义变量" dialog: a variable's name and description. It checks and stores nothing:
/// "确定" accepts and "取消" rejects, and whoever opened it reads the two texts.
class VariableDefinitionDialog : public QDialog {
    Q_OBJECT
public:
    explicit VariableDefinitionDialog(QWidget* parent = nullptr);

    std::string name() const;
    std::string description() const;

private:
    QLineEdit* name_ = nullptr;
    QLineEdit* description_ = nullptr;
};

} // namespace circuit
