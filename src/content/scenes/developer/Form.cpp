/*
 * Lays out the developer screens. AddDeveloperScreen starts the services and makes the canvas,
 * then a Form puts a card in one of its columns. A cursor runs through the card: Row moves it down
 * and back to the left, and the controls that follow take their places from Next. The form itself
 * holds just the layout's state, so it may be a temporary.
 */
#include "content/scenes/developer/Form.h"

#include "content/kit/Theme.h"
#include "content/templates/Services.h"
#include "game/shell/SafeArea.h"

namespace kerbside::developer {
namespace {

// With these sizes a row holds its caption and three buttons: 12 + 112 + 3 * 86 + 2 * 6 = 394,
// inside the right margin at 400.
const Vec2 cardSize{412, 560};
constexpr float margin = 12;
constexpr float gap = 6;
constexpr float titleHeight = 44;
constexpr float rowHeight = 44;
constexpr float captionWidth = 112;
constexpr float buttonWidth = 86;
// As wide as two buttons and the gap between them, so fields and buttons line up.
constexpr float fieldWidth = 2 * buttonWidth + gap;
constexpr std::size_t linesInLogView = 30;

/// Shows the end of the debug log.
class LogFollower : public Component {
private:
    // Rebuilds the text on each update from the newest lines.
    void OnUpdate() override {
        const std::vector<Log::Line> lines = Log::Recent();
        std::string& text = Owner().Get<Text>()->text;
        text.clear();
        // The min keeps the unsigned subtraction from wrapping: 12 lines start at 0, 100 lines at
        // 70.
        for (std::size_t line = lines.size() - std::min(lines.size(), linesInLogView); line < lines.size(); ++line) {
            text += "\n" + lines[line].text;
        }
    }
};

}  // namespace

// The cursor starts one row too high, at 44 - 44 = 0, because Row moves down before it places
// anything. The first row lands at 50.
Form::Form(Object& screen, int column, std::string title)
    : card(theme::AddPanel(screen, title, Place::Row(column, columns, cardSize, 10).Moved({0, 4})).Owner()),
      cursor(margin, titleHeight - rowHeight) {
    ui::AddLabel(card, "Title", Place::TopBand(6, titleHeight - gap, margin + 2), std::move(title),
                 theme::heading.Sized(22).Colored(theme::gold).Aligned(TextAlign::Left));
}

// The caption is kept for naming the row's controls, and copied before the label takes the string.
Form& Form::Row(std::string caption) {
    rowCaption = caption;
    cursor = {margin, cursor.y + rowHeight + gap};
    ui::AddLabel(card, "Caption", Next(captionWidth - gap), std::move(caption),
                 theme::caption.Sized(17).Aligned(TextAlign::Left));
    return *this;
}

// Hands out the space at the cursor and steps past it. It doesn't wrap or check the card's edge,
// so the caller must keep a row within its width.
Place Form::Next(float width) {
    const Place place = Place::TopLeft(cursor, {width, rowHeight});
    cursor.x += width + gap;
    return place;
}

// Drops the spaces and capitalises the start of each word, leaving other characters alone: "App
// open" and "IDs" give "AppOpenIDs".
std::string Form::NameOf(const std::string& label) const {
    std::string name;
    bool startsWord = true;
    for (const char letter : rowCaption + " " + label) {
        if (letter != ' ') name += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
        startsWord = letter == ' ';
    }
    return name;
}

Form& Form::Action(const std::string& label, std::function<void()> action) {
    Button& button = ui::AddButton(card, NameOf(label), Next(buttonWidth), label, theme::blue);
    theme::LabelOf(button).style.size = 18;
    button.clicked.Connect(std::move(action));
    return *this;
}

InputField& Form::Field(std::string value) {
    InputField& field = ui::AddInputField(card, NameOf("Field"), Next(fieldWidth));
    field.label->style.size = 18;
    field.SetValue(std::move(value));
    return field;
}

Dropdown& Form::Choice(std::vector<std::string> options) {
    Dropdown& dropdown = ui::AddDropdown(card, NameOf("Choice"), Next(fieldWidth), std::move(options));
    dropdown.caption->style.size = 18;
    return dropdown;
}

// Starts below the current row, or under the title if there is none. The cursor isn't moved, so a
// row added afterwards would overlap it.
Text& Form::Output() {
    const Place place = Place::Fill(margin, cursor.y + rowHeight + gap, margin, margin);
    // The list is there to cut off the oldest lines.
    ScrollList& window = ui::AddScrollList(theme::AddWell(card, "Well", place).Owner(), "Window", Place::Fill(10));
    TextStyle style = theme::body.Sized(15).Aligned(TextAlign::BottomLeft);
    // Long text keeps its size and runs out of the window instead of shrinking.
    style.shrinksToFit = false;
    return ui::AddLabel(window.content->Owner(), "Output", {}, "", style);
}

void Form::LogView() {
    Output().Owner().Add<LogFollower>();
}

// Takes the flag by reference, so the manager's own setting changes, and it stays on.
void AddDebugLog(Object& screen, bool& isDebugLog) {
    isDebugLog = true;
    Form(screen, 0, "Debug log").LogView();
}

Object& AddDeveloperScreen(std::string title) {
    // Comes first, because panels ask for their managers as soon as they have the screen.
    CreateServices();
    Object& canvas = ui::AddCanvas({}, "DeveloperPanel");
    theme::AddBackground(canvas);
    Object& screen = ui::AddGroup(canvas, "Screen");
    screen.Add<SafeArea>();
    ui::AddLabel(screen, "Title", Place::TopLeft({20, 14}, {390, 48}), std::move(title),
                 theme::heading.Aligned(TextAlign::Left));
    return screen;
}

}  // namespace kerbside::developer
