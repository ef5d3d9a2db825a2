#pragma once
// XML laid out for reading: one element a line, nested elements indented by
// two blanks. What is no well-formed XML (plain text included) is refused
// with the parser's own message, so that a caller can show why.
#include <stdexcept>
#include <string>
#include <string_view>

namespace fw {

// Not well-formed XML; what() is the parser's message (no trailing line break).
class EXMLMalFormado : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The document indented; its XML declaration kept when it has one and left
// out when it has none. Text content and attributes stay as they are. No
// external entity or DTD is fetched. EXMLMalFormado for anything that is not
// one well-formed XML document (an empty or plain text, a broken tag).
std::string FormatXMLData(std::string_view xml);

}  // namespace fw
