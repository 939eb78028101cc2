#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace zorvik {

// Fonts, translation and the computation's error reporter: call once after the
// QApplication exists.
void SetUpApplication(QApplication &app);

// "宋体" and "楷体_GB2312": on Linux they resolve to Debian's AR PL UMing and
// UKai, which hold every character the windows show, so no fallback fonts are
// looked up (at start-up that costs milliseconds per font). Windows has them.
inline const QString kSongFamily = QStringLiteral("宋体");
inline const QString kKaiFamily = QStringLiteral("楷体_GB2312");
void InstallFontSubstitutions();
QFont SongFont(double pointSize, bool bold = false);
QFont KaiFont(double pointSize, bool italic = false);

// The program icon of the windows: 32 x 32 pixels in 16 colours.
QIcon ProgramIcon();
QIcon BlankIcon();

// Every message of the program: modal, titled "错误", one OK button. Its
// parent is the window it stands over: under Wayland, where windows cannot
// place themselves, the compositor puts it over that window.
enum class MessageIcon { None, Warning };
void ShowMessage(QWidget *parent, const QString &text, MessageIcon icon = MessageIcon::Warning);

// Ends the program: closes every window and leaves the event loop. Tests
// replace the way it leaves.
void EndProgram();
void SetProgramEndHandler(std::function<void()> handler);

// Ends the program, once queued work is done, if no window is left to see, so
// that it never runs on invisibly. SetUpApplication() has every window's
// close call it.
void EndProgramIfNoWindowVisible();

} // namespace zorvik
