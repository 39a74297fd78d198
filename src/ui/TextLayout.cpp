#include "ui/TextLayout.h"

#include "platform/Font.h"

#include <algorithm>
#include <utility>

namespace
{
/// Letters `begin` to `end`, and their width in ems.
struct TextLine
{
    std::size_t begin;
    std::size_t end;
    float width;
};

class Typesetter
{
public:
    Typesetter(const std::vector<StyledLetter>& text, const TextStyle& style, Platform::Font& font)
        : _text(text), _style(style), _font(font)
    {
        _pens.push_back(0);
        for (const StyledLetter& letter : text)
            _pens.push_back(_pens.back() + (letter.code < ' ' ? 0 : font.Advance(letter.code) + style.letterSpacing));
    }

    /// Breaks the text for letters of that size, and says by what factor they could grow and still fit.
    float Break(float size, Vec2 room)
    {
        _lines.clear();
        std::size_t begin = 0;
        std::size_t lastBlank = 0;
        for (std::size_t i = 0; i <= _text.size(); ++i)
        {
            const bool endsLine = i == _text.size() || _text[i].code == '\n';
            if (!endsLine && _text[i].code != ' ')
                continue;
            if (_style.wrap && lastBlank > begin && Line(begin, i).width * size > room.x)
                _lines.push_back(Line(std::exchange(begin, lastBlank + 1), lastBlank));
            if (endsLine)
                _lines.push_back(Line(std::exchange(begin, i + 1), i));
            lastBlank = i;
        }
        return std::min(room.x / std::max(Width() * size, 1e-3f), room.y / ((LinesSpan() + 1) * size));
    }

    TextLayout Place(float size, Vec2 room) const
    {
        // Lines are centred on their capitals, which is where the eye finds their middle.
        const float spareHeight = room.y - (LinesSpan() + 1) * size;
        float baseline = room.y / 2 - spareHeight * Share(_style.verticalAlign) - (1 + _font.CapHeight()) / 2 * size;

        TextLayout layout{{}, size, Width() * size};
        for (const TextLine& line : _lines)
        {
            const float left = (room.x - line.width * size) * Share(_style.align) - room.x / 2;
            for (std::size_t i = line.begin; i < line.end; ++i)
                if (_text[i].code > ' ')
                    layout.letters.push_back({_text[i], {left + (_pens[i] - _pens[line.begin]) * size, baseline}});
            baseline -= _style.lineHeight * size;
        }
        return layout;
    }

private:
    static float Share(Align align) { return static_cast<float>(align) / 2; }

    TextLine Line(std::size_t begin, std::size_t end) const
    {
        return {begin, end, std::max(_pens[end] - _pens[begin] - _style.letterSpacing, 0.0f)};
    }
    float Width() const { return std::ranges::max(_lines, {}, &TextLine::width).width; }
    /// From the first baseline to the last, in ems.
    float LinesSpan() const { return static_cast<float>(_lines.size() - 1) * _style.lineHeight; }

    const std::vector<StyledLetter>& _text;
    const TextStyle& _style;
    Platform::Font& _font;
    std::vector<float> _pens;
    std::vector<TextLine> _lines;
};
} // namespace

TextLayout LayOutText(const std::vector<StyledLetter>& text, const TextStyle& style, Vec2 room, Platform::Font& font)
{
    Typesetter typesetter(text, style, font);
    float size = style.size;
    float fit = typesetter.Break(size, room);
    if (!style.shrinkToFit)
        return typesetter.Place(size, room);

    // Smaller letters may break differently and then fit with room to spare, so wrapped text shrinks by steps.
    constexpr float STEP = 0.96f;
    while (style.wrap && fit < STEP && size > style.size / 4)
    {
        size *= STEP;
        fit = typesetter.Break(size, room);
    }
    return typesetter.Place(size * std::clamp(fit, 0.0f, 1.0f), room);
}
