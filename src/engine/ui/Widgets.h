#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

/// Builders of plain widgets. Each adds one child to `parent` and returns its main component, whose `Owner()` is the
/// new object.
namespace kerbside::ui {

inline constexpr Color accent = Color::Hex(0x2f8cf0);
inline constexpr Color ink = Color::Hex(0x1b2a4e);
inline constexpr Color paper = Color::Hex(0xf3f6fc);

/// A new object with a canvas; at the top of the scene when `parent` is empty.
Object& AddCanvas(Ref<Object> parent, std::string name, int sortOrder = 0);
/// An empty rectangle to put others in.
Object& AddGroup(Object& parent, std::string name, const Place& place = {});

/// A box that lets touches through.
Image& AddBox(Object& parent, std::string name, const Place& place, Color color, const BoxStyle& box = {});
/// A rounded box that keeps touches from what lies beneath.
Image& AddPanel(Object& parent, std::string name, const Place& place, Color color, float radius = 16);
/// Stretched over its place; set `keepAspect` to fit it instead.
Image& AddImage(Object& parent, std::string name, const Place& place, TexturePtr texture, Color tint = Color::white);
Image& AddIcon(Object& parent, std::string name, const Place& place, Icon icon, Color color = Color::white);
Text& AddLabel(Object& parent, std::string name, const Place& place, std::string text, const TextStyle& style = {});

/// Its only child is the text "Label".
Button& AddButton(Object& parent, std::string name, const Place& place, std::string label, Color color = accent);
Dropdown& AddDropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options = {});
InputField& AddInputField(Object& parent, std::string name, const Place& place, std::string placeholder = {},
                          bool multiLine = false);
/// Put the items under `content->Owner()`, placed from its top or left edge, as `Place::Cell` does.
ScrollList& AddScrollList(Object& parent, std::string name, const Place& place,
                          ScrollList::Direction direction = ScrollList::Direction::Vertical);

}  // namespace kerbside::ui
