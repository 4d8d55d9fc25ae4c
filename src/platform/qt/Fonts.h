#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/// The game's typefaces, from their files in share/fonts, which the font engine maps rather than copies. The faces of
/// Latin text, the icons and the symbols, in share/fonts/common, are listed with the system's fonts at start. The
/// faces of Devanagari, Arabic and the emoji take megabytes, so each is registered when a text first needs it, before
/// that text is laid out.
namespace Quorvex::Fonts {

enum class Rules { Set, SetOnTheLibrarysDefaults, NotSet };

/// Before Qt starts: hides the system's own copies of the game's typefaces from the font engine, so that every text
/// and icon is drawn from the game's files, which are also quicker to open than the compressed copies that a system
/// may have; and lists the common faces from the font settings' cache of their folder, which keeps what their files
/// hold, so that a start reads none of them. The rules go on top of the system's font settings, or, where those
/// cannot be read, of the font library's defaults. It touches no state of Qt's and logs nothing, so it may run on
/// another thread while Qt starts, as long as it ends before Qt first reads a font.
Rules HideSystemCopies();

/// Registers with Qt the common faces that the font settings did not list.
void RegisterCommon();

/// Registers the faces that the text needs and that are not registered yet.
void Cover(std::string_view utf8);
void Cover(const QString& text);

/// The files registered so far, in order.
std::vector<std::string> Registered();

} // namespace Quorvex::Fonts
