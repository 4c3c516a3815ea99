#pragma once

#include <QUrl>

// Opens a web address in the default browser without waiting for it.
class WebOpener {
public:
    virtual ~WebOpener() = default;
    virtual bool open(const QUrl& address) = 0;
};

class DesktopWebOpener : public WebOpener {
public:
    bool open(const QUrl& address) override;
};
