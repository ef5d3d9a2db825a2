#pragma once
// The rich text a person edits in the web client's rich-text editor (Quill),
// reduced to what that editor itself writes before it is stored: its block
// and inline tags, its classes ("ql-align-center", "ql-indent-1", ...), a
// list item's kind (data-list), a link to a web or mail address, and the
// colours of its style attribute. Everything else goes: scripts, styles,
// frames, forms, images and other embedded resources with their contents,
// every event attribute and any attribute not listed; an unknown tag gives
// way to its contents. So a page pasted from anywhere shows as text and
// formatting only, never as code run in another user's browser. A text
// without tags comes out as that text, its markup characters escaped.
#include <string>
#include <string_view>

namespace fw {

std::string SanitizarHTMLRichText(std::string_view html);

// The text without NUL characters (what a PostgreSQL text column refuses).
std::string SemCaracteresNulos(std::string_view texto);

}  // namespace fw
