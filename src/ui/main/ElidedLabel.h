// A label that shows a text too long for its designed width cut with "…"; text()
// and the tool tip keep the whole text.
#pragma once

#include <QLabel>

namespace qm7 {

class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm7
