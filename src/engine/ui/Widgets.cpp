/*
 * Builds widgets out of smaller ones: AddGroup makes a child with a rectangle, AddBox puts an
 * image on it, and the richer builders add text, pictures or a control on top. Compound widgets
 * create their inner parts as children of the new object and store references to those that the
 * control works with. The order of creation matters for drawing, since UiStack lists later
 * children above earlier ones.
 */
#include "engine/ui/Widgets.h"

namespace kerbside::ui {
namespace {

constexpr TextStyle fieldText{.size = 24, .color = ink, .align = TextAlign::Left, .wraps = false};

Object& AddField(Object& parent, std::string name, const Place& place) {
    const BoxStyle box{.radius = 12, .border = 2, .borderColor = Color::Hex(0xb9c6de)};
    return AddBox(parent, std::move(name), place, paper, box).Owner();
}

}  // namespace

Object& AddCanvas(Ref<Object> parent, std::string name, int sortOrder) {
    Object& object = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    // Places a canvas that is nested in another; UiStack gives an outermost one the whole screen
    // instead.
    object.Add<UiRect>();
    object.Add<Canvas>(sortOrder);
    return object;
}

Object& AddGroup(Object& parent, std::string name, const Place& place) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<UiRect>(place);
    return object;
}

Image& AddBox(Object& parent, std::string name, const Place& place, Color color, const BoxStyle& box) {
    Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
    image.color = color;
    image.box = box;
    return image;
}

Image& AddPanel(Object& parent, std::string name, const Place& place, Color color, float radius) {
    Image& panel = AddBox(parent, std::move(name), place, color, {.radius = radius});
    // With this set, UiStack's search for a touched object stops at the panel, so controls drawn
    // beneath it get nothing.
    panel.takesTouch = true;
    return panel;
}

Image& AddImage(Object& parent, std::string name, const Place& place, TexturePtr texture, Color tint) {
    Image& image = AddBox(parent, std::move(name), place, tint);
    image.texture = std::move(texture);
    return image;
}

Image& AddIcon(Object& parent, std::string name, const Place& place, Icon icon, Color color) {
    Image& image = AddBox(parent, std::move(name), place, color);
    image.icon = icon;
    image.keepAspect = true;
    return image;
}

Text& AddLabel(Object& parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    return AddGroup(parent, std::move(name), place).Add<Text>(std::move(text), style);
}

Button& AddButton(Object& parent, std::string name, const Place& place, std::string label, Color color) {
    // The box itself lets touches through. It is the Button added below that gives the object an
    // element which takes them.
    Object& object = AddBox(parent, std::move(name), place, color, {.radius = 12, .lip = 4}).Owner();
    // The margins of 2 and 6 differ by the lip's 4, which moves the label 2 units off the middle
    // of the box.
    AddLabel(object, "Label", Place::Fill(8, 2, 8, 6), std::move(label), {.size = 22, .weight = FontWeight::Bold});
    return object.Add<Button>();
}

Dropdown& AddDropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options) {
    Dropdown& dropdown = AddField(parent, std::move(name), place).Add<Dropdown>();
    // The margin of 44 leaves room for the arrow, which is 20 wide and set in by 14. The caption
    // is stored before SetOptions runs, so the dropdown is wired by the time it gets its options.
    dropdown.caption = AddLabel(dropdown.Owner(), "Label", Place::Fill(16, 4, 44, 4), "", fieldText);
    AddIcon(dropdown.Owner(), "Arrow", Place::Right({14, 0}, {20, 20}), Icon::ChevronDown, ink);
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& AddInputField(Object& parent, std::string name, const Place& place, std::string placeholder,
                          bool multiLine) {
    InputField& field = AddField(parent, std::move(name), place).Add<InputField>();
    TextStyle style = fieldText.Aligned(multiLine ? TextAlign::TopLeft : TextAlign::Left);
    // Wrapping and multi-line input are switched together, from the one argument.
    style.wraps = field.multiLine = multiLine;
    const float margin = multiLine ? 12 : 4;
    const Place inside = Place::Fill(16, margin, 16, margin);
    // Shares its margins, alignment and size with the label, so that typed text appears just where
    // the placeholder stood.
    field.placeholder =
        AddLabel(field.Owner(), "Placeholder", inside, std::move(placeholder), style.Colored(ink.WithAlpha(0.45f)));
    field.label = AddLabel(field.Owner(), "Label", inside, "", style);
    // What the user types is shown as it stands, without reading tags in it.
    field.label->readsTags = false;
    return field;
}

ScrollList& AddScrollList(Object& parent, std::string name, const Place& place, ScrollList::Direction direction) {
    ScrollList& list = AddGroup(parent, std::move(name), place).Add<ScrollList>();
    list.direction = direction;
    // Items go under this child rather than beside it, so that moving one rectangle moves them
    // all, while UiStack clips them to the list's own frame.
    list.content = AddGroup(list.Owner(), "Content").Get<UiRect>();
    return list;
}

}  // namespace kerbside::ui
