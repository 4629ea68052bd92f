// The platform's style as it is, but for the icons of the extension buttons of menu bars
// and tool bars: the style gives them when they are first drawn or measured, not when a
// menu bar is made. The style loads them from files by name, and to learn what such a
// file is Qt loads every image format plugin it finds; the program's menu bar shows that
// button only when its menus do not fit (a large font), so starting need not pay for it.
#pragma once

#include <QProxyStyle>

namespace qm7 {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // key: the name of the style to wrap, as QStyleFactory knows it.
    explicit ProgramStyle(const QString& key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace qm7
