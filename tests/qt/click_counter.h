#pragma once
// Counts the clicks of a window's push buttons.
#include <memory>
#include <vector>

#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QWidget>

namespace test {

class ClickCounter {
public:
    ClickCounter(QWidget& window, QStringList buttons) : buttons_(std::move(buttons)) {
        for (const QString& name : buttons_) {
            spies_.emplace_back(std::make_unique<QSignalSpy>(window.findChild<QPushButton*>(name), &QPushButton::clicked));
        }
    }
    // The names of the buttons clicked, each as often as it was clicked.
    QStringList clicked() const {
        QStringList names;
        for (std::size_t i = 0; i < spies_.size(); ++i) {
            for (qsizetype n = 0; n < spies_[i]->count(); ++n) names << buttons_[qsizetype(i)];
        }
        return names;
    }

private:
    QStringList buttons_;
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

}  // namespace test
