/*
 * Turns label markup into Qt's HTML in one pass. Convert gathers plain text in `run`; at a tag,
 * Apply flushes that run in the style in force, then changes the style stacks or adds HTML. Each
 * flushed run carries its whole colour and size in its own span, so those tags may overlap or stay
 * unclosed. Escape works ahead of this: it swaps '<' for a character that the scan passes over,
 * and Flush turns it back.
 */
#include "platform/scene/RichText.h"

#include <QColor>

namespace Quorvex::RichText {

namespace {

/// A private-use character that stands for an escaped '<'.
constexpr QChar ESCAPED_BRACKET(0xE000);

QColor ParseColor(QString text) {
    // Qt reads "#rgb" but not "#rgba", so the latter is widened to "#rrggbbaa".
    if (text.size() == 5 && text.startsWith('#')) {
        QString wide = "#";
        for (const QChar digit : text.mid(1))
            wide += QString(2, digit);
        // "#f008" becomes "#ff000088" here and "#88ff0000" below.
        text = wide;
    }
    // Qt wants the alpha first.
    if (text.size() == 9 && text.startsWith('#')) text = '#' + text.right(2) + text.mid(1, 6);
    return QColor::fromString(text);
}

class Converter {
public:
    Converter(int pixelSize, QColor color) : sizes{pixelSize}, colors{color} {}

    QString Convert(const QString& markup) {
        for (qsizetype at = 0; at < markup.size(); ++at) {
            const auto end = markup[at] == '<' ? markup.indexOf('>', at) : -1;
            // When Apply refuses, only the '<' becomes text and the scan goes on right after it,
            // so "<<b>" still yields a bracket and a bold tag.
            if (end > 0 && Apply(markup.mid(at + 1, end - at - 1)))
                at = end;
            else
                run += markup[at];
        }
        Flush();
        // Qt draws a picture that begins a centred line at the left edge, unless a space comes first.
        return html.startsWith("<img") ? "&nbsp;" + html : html;
    }

private:
    bool Apply(const QString& tag) {
        const bool closes = tag.startsWith('/');
        const QString name = tag.section('=', 0, 0).mid(closes).toLower();
        const QString value = tag.section('=', 1).remove('"');
        Flush();

        if (name == "b" || name == "i" || name == "u" || name == "s" || name == "br")
            html += '<' + tag + '>';
        else if (name == "link")
            html += closes ? "</a>" : "<a href=\"" + value.toHtmlEscaped() + "\">";
        else if (name == "color")
            Change(colors, closes, ParseColor(value).isValid() ? ParseColor(value) : colors.back());
        else if (name == "alpha")
            colors.back().setAlpha(closes ? 255 : value.mid(1, 2).toInt(nullptr, 16));
        else if (name == "size")
            Change(sizes, closes, ParseSize(value));
        else if (name == "sprite" && !value.isEmpty())
            html +=
                QString("<img src=\"image://art/%1%2\" width=%3 height=%3 style=\"vertical-align:middle\">")
                    .arg(value[0].isDigit() ? "sprites/" : "", value.toHtmlEscaped(), QString::number(sizes.back()));
        else
            return false;
        return true;
    }

    // Relative sizes count from the label's own size, not the enclosing tag's: in a label of 20,
    // "150%" is 30 and "+4" is 24, however deeply nested.
    int ParseSize(const QString& value) const {
        if (value.endsWith('%')) return sizes.front() * value.chopped(1).toInt() / 100;
        return value.startsWith('+') || value.startsWith('-') ? sizes.front() + value.toInt() : value.toInt();
    }

    template <class T>
    static void Change(std::vector<T>& stack, bool closes, T value) {
        // The bottom entry is the label's own and is never popped, so surplus closing tags do
        // nothing and `back()` always has a value.
        if (!closes)
            stack.push_back(value);
        else if (stack.size() > 1)
            stack.pop_back();
    }

    void Flush() {
        if (run.isEmpty()) return;
        // The order matters: the bracket must be back before the HTML escaping, and "<br>" must
        // come after it or it would be escaped itself.
        const QString text = std::exchange(run, {}).replace(ESCAPED_BRACKET, '<').toHtmlEscaped().replace('\n', "<br>");
        QString style;
        // Text in the label's own style gets no span.
        if (colors.size() > 1 || colors.back().alpha() != 255)
            style += "color:" + colors.back().name(QColor::HexArgb) + ';';
        if (sizes.size() > 1) style += QString("font-size:%1px;").arg(std::max(sizes.back(), 1));
        html += style.isEmpty() ? text : "<span style=\"" + style + "\">" + text + "</span>";
    }

    std::vector<int> sizes;
    std::vector<QColor> colors;
    QString run;
    QString html;
};

} // namespace

std::string Escape(std::string_view text) {
    return QString::fromUtf8(text).replace('<', ESCAPED_BRACKET).toStdString();
}

std::string ToHtml(std::string_view markup, int pixelSize, std::uint32_t rgb) {
    // `fromRgb` ignores the top byte and makes the colour opaque, so 0xRRGGBB does not come out
    // transparent.
    return Converter(pixelSize, QColor::fromRgb(rgb)).Convert(QString::fromUtf8(markup)).toStdString();
}

} // namespace Quorvex::RichText
