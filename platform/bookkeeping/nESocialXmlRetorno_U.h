#pragma once
// Reads what the government services answer (send, processing and event
// returns, downloads). Nodes are found by a dotted path of local names from
// the root, so namespace prefixes and the whitespace between elements read
// alike:
//
//   TneSocialXmlRetorno retorno;            // "Id" identifies elements
//   retorno.LoadXML(resposta);              // EnXmlRetorno when it is not XML
//   retorno.PegarValorNode("eSocial.retornoEnvioLoteEventos.status.cdResposta");  // "201"
//   retorno.PegarXMLNodePeloID("eSocial.retornoProcessamentoLoteEventos.retornoEventos", idEvento);
//
// The answer comes from outside: entities are never expanded, a document
// with a DTD is refused, nothing is fetched from the network, and an answer
// above kTamanhoMaximo is refused before it is parsed.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bookkeeping {

// The answer is not a well-formed document, is too large or carries a DTD.
class EnXmlRetorno : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether a document from outside declares a DTD (a DOCTYPE): where entity
// bombs and external references live. Every reader of XML that came from
// outside (returns, lots, imports, an event loaded by hand) refuses one
// before parsing.
bool XmlDeclaraDTD(std::string_view xml);

// One element of a loaded return; valid while its reader keeps the document
// (until the next LoadXML or the reader's end). A missing node answers empty.
class TnNoXmlRetorno {
 public:
  TnNoXmlRetorno() = default;
  bool Existe() const { return no_ != nullptr; }
  explicit operator bool() const { return Existe(); }
  std::string Nome() const;  // local name
  // The text inside, trimmed of surrounding whitespace.
  std::string Valor() const;
  std::string Atributo(std::string_view nome) const;
  // The first child element of that local name.
  TnNoXmlRetorno Filho(std::string_view nome) const;
  // The value of that child; empty when missing.
  std::string ValorFilho(std::string_view nome) const;
  std::vector<TnNoXmlRetorno> Filhos() const;  // child elements, in order
  // The element serialized as a document of its own (the namespaces it uses
  // declared on it), without the XML declaration.
  std::string Xml() const;

 private:
  friend class TneSocialXmlRetorno;
  friend std::vector<TnNoXmlRetorno> TnXmlUtilsSelecionar(const TnNoXmlRetorno& no, std::string_view xpath);
  explicit TnNoXmlRetorno(void* no) : no_(no) {}
  void* no_ = nullptr;
};

class TneSocialXmlRetorno {
 public:
  static constexpr std::size_t kTamanhoMaximo = 32u * 1024u * 1024u;

  explicit TneSocialXmlRetorno(std::string atributoId = "Id");
  ~TneSocialXmlRetorno();
  TneSocialXmlRetorno(const TneSocialXmlRetorno&) = delete;
  TneSocialXmlRetorno& operator=(const TneSocialXmlRetorno&) = delete;

  // Replaces what was loaded; raises EnXmlRetorno (and keeps nothing) when
  // the text is empty, malformed, too large or carries a DTD.
  void LoadXML(std::string_view xml);
  bool Carregado() const { return doc_ != nullptr; }

  // The element at the dotted path ("eSocial.retornoEnvioLoteEventos.status");
  // the first segment names the root, each further one the first child of
  // that local name.
  TnNoXmlRetorno PegarNode(std::string_view caminho) const;
  std::string PegarValorNode(std::string_view caminho) const;
  // The XML of the element at the path; empty when missing.
  std::string PegarXMLNode(std::string_view caminho) const;
  // Under the element at the path, the first element (document order) whose
  // identifying attribute equals the id.
  TnNoXmlRetorno PegarNodePeloID(std::string_view caminho, std::string_view id) const;
  std::string PegarXMLNodePeloID(std::string_view caminho, std::string_view id) const;

  // The document element; missing when nothing is loaded.
  TnNoXmlRetorno DocumentElement() const;
  // The whole loaded document as text (empty when nothing is loaded).
  std::string Xml() const;

 private:
  std::string atributoId_;
  void* doc_ = nullptr;
};

// XPath over a loaded reader's nodes (local-name() steps read any
// namespace). The nodes answered live as long as the reader's document.
// An expression that does not compile raises EnXmlRetorno.
std::vector<TnNoXmlRetorno> TnXmlUtilsSelecionar(const TnNoXmlRetorno& no, std::string_view xpath);
namespace TnXmlUtils {
// The expression of a dotted path of local names: the first name anywhere
// in the document, each next one a child of the one before
// ("Reinf.evtRet.infoTotal" -> //*[local-name()="Reinf"]/*[local-name()="evtRet"]/...);
// "." in front reads it below a given node instead.
std::string MontarXPath(std::string_view caminho);
// The text of the first node the expression selects from the node; the
// default when none.
std::string GetText(const TnNoXmlRetorno& no, std::string_view xpath, std::string_view padrao = {});
// Every node the expression selects from the node, in document order.
inline std::vector<TnNoXmlRetorno> SelectNodes(const TnNoXmlRetorno& no, std::string_view xpath) {
  return TnXmlUtilsSelecionar(no, xpath);
}
}  // namespace TnXmlUtils

}  // namespace bookkeeping
