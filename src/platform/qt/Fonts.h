#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

/// The game's typefaces, from their files in share/fonts, which the font engine maps rather than copies. The faces of
/// Latin text, the icons, the symbols and the colour emoji, in share/fonts/common, are listed with the system's fonts
/// at start, from the font settings' cache of their folder. The faces of Devanagari and Arabic are registered when a
/// text first needs one, before that text is laid out.
namespace Quorvex::Fonts {

/// Which font settings the rules of `HideSystemCopies` were set on: the game's own, those that the environment names,
/// the system's where the game's name none of its font folders, the font library's defaults where the system's
/// cannot be read; or not set at all.
enum class Rules { OnTheGamesOwn, OnTheEnvironments, OnTheSystems, OnTheLibrarysDefaults, NotSet };

/// Before Qt starts: hides the system's own copies of the game's typefaces from the font engine, so that every text
/// and icon is drawn from the game's files, which are also quicker to open than the compressed copies that a system
/// may have; and lists the common faces from the font settings' cache of their folder, which keeps what their files
/// hold, so that a start reads none of them. The rules go on top of the game's own font settings, which keep of the
/// system's only what changes what Qt draws, and cost a start far less to read and to run. It touches no state of
/// Qt's and logs nothing, so it may run on another thread while Qt starts, as long as it ends before Qt first reads a
/// font.
Rules HideSystemCopies();

/// Registers with Qt the common faces that the font settings did not list, once `HideSystemCopies` has ended, and
/// logs what it could not set.
void RegisterCommon();

/// Registers the faces that the text needs and that are not registered yet.
void Cover(std::string_view utf8);
void Cover(const QString& text);

/// The files registered so far, in order.
std::vector<std::string> Registered();

} // namespace Quorvex::Fonts
