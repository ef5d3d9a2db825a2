#include "nESocialXmlRetorno_U.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>

#include <climits>

namespace bookkeeping {
namespace {

// NoESocialXmlRetorno network, no entity expansion (XML_PARSE_NOENT is left out on purpose),
// no DTD loading; libxml2's default limits stay (no XML_PARSE_HUGE).
constexpr int kOpcoesLeituraESocialXmlRetorno = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

xmlNodePtr NoESocialXmlRetorno(void* p) { return static_cast<xmlNodePtr>(p); }
xmlDocPtr Doc(void* p) { return static_cast<xmlDocPtr>(p); }

std::string AparadoESocialXmlRetorno(const xmlChar* texto) {
  if (texto == nullptr) return {};
  std::string_view v(reinterpret_cast<const char*>(texto));
  const auto inicio = v.find_first_not_of(" \t\r\n");
  if (inicio == std::string_view::npos) return {};
  const auto fim = v.find_last_not_of(" \t\r\n");
  return std::string(v.substr(inicio, fim - inicio + 1));
}

bool NomeLocal(xmlNodePtr no, std::string_view nome) {
  return no != nullptr && no->type == XML_ELEMENT_NODE && no->name != nullptr &&
         nome == reinterpret_cast<const char*>(no->name);
}

xmlNodePtr PrimeiroFilho(xmlNodePtr no, std::string_view nome) {
  for (xmlNodePtr f = no->children; f != nullptr; f = f->next)
    if (NomeLocal(f, nome)) return f;
  return nullptr;
}

// The attribute by local name, in no namespace or any.
std::string ValorAtributo(xmlNodePtr no, std::string_view nome) {
  for (xmlAttrPtr a = no->properties; a != nullptr; a = a->next) {
    if (a->name == nullptr || nome != reinterpret_cast<const char*>(a->name)) continue;
    xmlChar* v = xmlNodeListGetString(no->doc, a->children, 1);
    std::string r = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return r;
  }
  return {};
}

bool TemAtributoNo(xmlNodePtr no, std::string_view nome) {
  for (xmlAttrPtr a = no->properties; a != nullptr; a = a->next)
    if (a->name != nullptr && nome == reinterpret_cast<const char*>(a->name)) return true;
  return false;
}

xmlNodePtr PeloId(xmlNodePtr no, std::string_view atributo, std::string_view id) {
  for (xmlNodePtr f = no->children; f != nullptr; f = f->next) {
    if (f->type != XML_ELEMENT_NODE) continue;
    if (TemAtributoNo(f, atributo) && ValorAtributo(f, atributo) == id) return f;
    if (xmlNodePtr achado = PeloId(f, atributo, id)) return achado;
  }
  return nullptr;
}

// A copy of the element as the root of a document of its own: libxml2
// declares there the namespaces the element took from its ancestors.
std::string SerializarESocialXmlRetorno(xmlNodePtr no) {
  xmlDocPtr copia = xmlNewDoc(BAD_CAST "1.0");
  if (copia == nullptr) throw std::bad_alloc();
  xmlNodePtr raiz = xmlDocCopyNode(no, copia, 1);
  if (raiz == nullptr) {
    xmlFreeDoc(copia);
    throw std::bad_alloc();
  }
  xmlDocSetRootElement(copia, raiz);
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlNodeDump(buffer, copia, raiz, 0, 0);
  std::string r(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
  xmlBufferFree(buffer);
  xmlFreeDoc(copia);
  return r;
}

}  // namespace

// ---- TnNoXmlRetorno

std::string TnNoXmlRetorno::Nome() const {
  return no_ ? std::string(reinterpret_cast<const char*>(NoESocialXmlRetorno(no_)->name)) : std::string();
}

std::string TnNoXmlRetorno::Valor() const {
  if (!no_) return {};
  xmlChar* texto = xmlNodeGetContent(NoESocialXmlRetorno(no_));
  std::string r = AparadoESocialXmlRetorno(texto);
  xmlFree(texto);
  return r;
}

std::string TnNoXmlRetorno::Atributo(std::string_view nome) const { return no_ ? ValorAtributo(NoESocialXmlRetorno(no_), nome) : ""; }

TnNoXmlRetorno TnNoXmlRetorno::Filho(std::string_view nome) const {
  return no_ ? TnNoXmlRetorno(PrimeiroFilho(NoESocialXmlRetorno(no_), nome)) : TnNoXmlRetorno();
}

std::string TnNoXmlRetorno::ValorFilho(std::string_view nome) const { return Filho(nome).Valor(); }

std::vector<TnNoXmlRetorno> TnNoXmlRetorno::Filhos() const {
  std::vector<TnNoXmlRetorno> r;
  if (!no_) return r;
  for (xmlNodePtr f = NoESocialXmlRetorno(no_)->children; f != nullptr; f = f->next)
    if (f->type == XML_ELEMENT_NODE) r.push_back(TnNoXmlRetorno(f));
  return r;
}

std::string TnNoXmlRetorno::Xml() const { return no_ ? SerializarESocialXmlRetorno(NoESocialXmlRetorno(no_)) : std::string(); }

// ---- TneSocialXmlRetorno

TneSocialXmlRetorno::TneSocialXmlRetorno(std::string atributoId) : atributoId_(std::move(atributoId)) {}

TneSocialXmlRetorno::~TneSocialXmlRetorno() {
  if (doc_) xmlFreeDoc(Doc(doc_));
}

bool XmlDeclaraDTD(std::string_view xml) { return xml.find("<!DOCTYPE") != std::string_view::npos; }

void TneSocialXmlRetorno::LoadXML(std::string_view xml) {
  if (doc_) {
    xmlFreeDoc(Doc(doc_));
    doc_ = nullptr;
  }
  if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos) throw EnXmlRetorno("Retorno XML vazio");
  if (xml.size() > kTamanhoMaximo || xml.size() > static_cast<std::size_t>(INT_MAX))
    throw EnXmlRetorno("Retorno XML acima do limite de " + std::to_string(kTamanhoMaximo / (1024 * 1024)) + " MB (" +
                       std::to_string(xml.size()) + " bytes)");
  // Refused before parsing: a DTD is where entity bombs and external
  // references live, and no answer of the services carries one.
  if (XmlDeclaraDTD(xml)) throw EnXmlRetorno("Retorno XML com DTD recusado");

  xmlParserCtxtPtr leitor = xmlNewParserCtxt();
  if (leitor == nullptr) throw std::bad_alloc();
  xmlDocPtr doc = xmlCtxtReadMemory(leitor, xml.data(), static_cast<int>(xml.size()), "retorno.xml", nullptr,
                                    kOpcoesLeituraESocialXmlRetorno);
  std::string erro;
  if (doc == nullptr) {
    const xmlError* e = xmlCtxtGetLastError(leitor);
    erro = e && e->message ? AparadoESocialXmlRetorno(BAD_CAST e->message) : "documento mal formado";
    if (e) erro += " (linha " + std::to_string(e->line) + ")";
  }
  xmlFreeParserCtxt(leitor);
  if (doc == nullptr) throw EnXmlRetorno("Retorno XML inválido: " + erro);
  if (doc->intSubset != nullptr || doc->extSubset != nullptr || xmlDocGetRootElement(doc) == nullptr) {
    xmlFreeDoc(doc);
    throw EnXmlRetorno("Retorno XML com DTD recusado");
  }
  doc_ = doc;
}

TnNoXmlRetorno TneSocialXmlRetorno::PegarNode(std::string_view caminho) const {
  if (!doc_ || caminho.empty()) return {};
  xmlNodePtr atual = nullptr;
  std::size_t inicio = 0;
  while (inicio <= caminho.size()) {
    const std::size_t ponto = caminho.find('.', inicio);
    const std::string_view parte = caminho.substr(inicio, ponto == std::string_view::npos ? ponto : ponto - inicio);
    if (atual == nullptr) {
      atual = xmlDocGetRootElement(Doc(doc_));
      if (!NomeLocal(atual, parte)) return {};
    } else {
      atual = PrimeiroFilho(atual, parte);
      if (atual == nullptr) return {};
    }
    if (ponto == std::string_view::npos) break;
    inicio = ponto + 1;
  }
  return TnNoXmlRetorno(atual);
}

std::string TneSocialXmlRetorno::PegarValorNode(std::string_view caminho) const { return PegarNode(caminho).Valor(); }

std::string TneSocialXmlRetorno::PegarXMLNode(std::string_view caminho) const { return PegarNode(caminho).Xml(); }

TnNoXmlRetorno TneSocialXmlRetorno::PegarNodePeloID(std::string_view caminho, std::string_view id) const {
  const TnNoXmlRetorno base = PegarNode(caminho);
  if (!base || id.empty()) return {};
  return TnNoXmlRetorno(PeloId(NoESocialXmlRetorno(base.no_), atributoId_, id));
}

std::string TneSocialXmlRetorno::PegarXMLNodePeloID(std::string_view caminho, std::string_view id) const {
  return PegarNodePeloID(caminho, id).Xml();
}

TnNoXmlRetorno TneSocialXmlRetorno::DocumentElement() const {
  return doc_ ? TnNoXmlRetorno(xmlDocGetRootElement(Doc(doc_))) : TnNoXmlRetorno();
}

std::string TneSocialXmlRetorno::Xml() const {
  if (!doc_) return {};
  xmlChar* texto = nullptr;
  int tamanho = 0;
  xmlDocDumpMemory(Doc(doc_), &texto, &tamanho);
  std::string r = texto ? std::string(reinterpret_cast<const char*>(texto), static_cast<std::size_t>(tamanho)) : "";
  xmlFree(texto);
  return r;
}

// ---- XPath over the reader's nodes

std::vector<TnNoXmlRetorno> TnXmlUtilsSelecionar(const TnNoXmlRetorno& no, std::string_view xpath) {
  std::vector<TnNoXmlRetorno> r;
  if (!no) return r;
  xmlNodePtr base = NoESocialXmlRetorno(no.no_);
  xmlXPathContextPtr contexto = xmlXPathNewContext(base->doc);
  if (contexto == nullptr) throw std::bad_alloc();
  contexto->node = base;
  const std::string expressao(xpath);
  xmlXPathObjectPtr resultado = xmlXPathEvalExpression(BAD_CAST expressao.c_str(), contexto);
  xmlXPathFreeContext(contexto);
  if (resultado == nullptr) throw EnXmlRetorno("Expressão XPath inválida: " + expressao);
  if (resultado->type == XPATH_NODESET && resultado->nodesetval != nullptr)
    for (int i = 0; i < resultado->nodesetval->nodeNr; ++i) {
      xmlNodePtr n = resultado->nodesetval->nodeTab[i];
      if (n != nullptr && n->type == XML_ELEMENT_NODE) r.push_back(TnNoXmlRetorno(n));
    }
  xmlXPathFreeObject(resultado);
  return r;
}

std::string TnXmlUtils::MontarXPath(std::string_view caminho) {
  std::string r = "/";
  std::size_t inicio = 0;
  while (inicio <= caminho.size()) {
    const std::size_t ponto = caminho.find('.', inicio);
    const std::string_view parte = caminho.substr(inicio, ponto == std::string_view::npos ? ponto : ponto - inicio);
    r += "/*[local-name()=\"" + std::string(parte) + "\"]";
    if (ponto == std::string_view::npos) break;
    inicio = ponto + 1;
  }
  return r;
}

std::string TnXmlUtils::GetText(const TnNoXmlRetorno& no, std::string_view xpath, std::string_view padrao) {
  const std::vector<TnNoXmlRetorno> nos = TnXmlUtilsSelecionar(no, xpath);
  return nos.empty() ? std::string(padrao) : nos.front().Valor();
}

}  // namespace bookkeeping
