#include "NumberBox.h"

#include "model/NumberText.h"

namespace zorvik {

namespace {

// Longer texts are cut in the message, so that it stays a short box.
constexpr int kShownCharacters = 20;

} // namespace

std::optional<double> ReadBox(const QString &text)
{
    return ReadWholeNumber(text.toStdString());
}

QString NotANumberMessage(const QString &typed, const QString &example)
{
    QString shown = typed.trimmed();
    if (shown.size() > kShownCharacters) {
        const bool splitsAPair = shown.at(kShownCharacters - 1).isHighSurrogate();
        shown = shown.left(kShownCharacters - (splitsAPair ? 1 : 0)) + QStringLiteral("…");
    }
    return QStringLiteral("“%1”不是一个数，请输入如 %2 的数").arg(shown, example);
}

} // namespace zorvik
