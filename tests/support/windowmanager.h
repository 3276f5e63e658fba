#pragma once

#include <QProcess>
#include <QTemporaryDir>

// On a real X server, runs a light window manager (openbox) for the lifetime of the object, so that
// minimizing and activating windows behave as on a pupil's desktop. Does nothing on other platforms,
// or when openbox is not installed.
class WindowManager
{
  public:
    WindowManager();
    ~WindowManager();

    bool isRunning() const { return m_openbox.state() == QProcess::Running; }

  private:
    QTemporaryDir m_dir;
    QProcess m_openbox;
};
