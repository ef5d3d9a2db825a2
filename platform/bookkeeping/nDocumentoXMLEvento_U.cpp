#include "nDocumentoXMLEvento_U.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <stdexcept>

namespace bookkeeping {

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

xmlNodePtr No(void* p) { return static_cast<xmlNodePtr>(p); }
xmlNsPtr Ns(void* p) { return static_cast<xmlNsPtr>(p); }

}  // namespace

TnDocumentoXMLEvento::TnNo TnDocumentoXMLEvento::TnNo::Filho(std::string_view nome) {
  xmlNodePtr filho = xmlNewChild(No(no_), Ns(ns_), X(std::string(nome)), nullptr);
  if (filho == nullptr) throw std::bad_alloc();
  return TnNo(filho, ns_);
}

TnDocumentoXMLEvento::TnNo& TnDocumentoXMLEvento::TnNo::Texto(std::string_view nome, std::string_view valor) {
  // xmlNewTextChild escapes the text (xmlNewChild would read entities in it).
  if (xmlNewTextChild(No(no_), Ns(ns_), X(std::string(nome)), X(std::string(valor))) == nullptr) throw std::bad_alloc();
  return *this;
}

TnDocumentoXMLEvento::TnNo& TnDocumentoXMLEvento::TnNo::TextoOpcional(std::string_view nome, std::string_view valor) {
  return valor.empty() ? *this : Texto(nome, valor);
}

TnDocumentoXMLEvento::TnNo& TnDocumentoXMLEvento::TnNo::Atributo(std::string_view nome, std::string_view valor) {
  if (xmlSetProp(No(no_), X(std::string(nome)), X(std::string(valor))) == nullptr) throw std::bad_alloc();
  return *this;
}

TnDocumentoXMLEvento::TnDocumentoXMLEvento(std::string_view raiz, std::string_view espacoNomes) {
  xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNodePtr no = xmlNewDocNode(doc, nullptr, X(std::string(raiz)), nullptr);
  xmlDocSetRootElement(doc, no);
  // An empty namespace: a document of plain elements.
  xmlNsPtr ns = espacoNomes.empty() ? nullptr : xmlNewNs(no, X(std::string(espacoNomes)), nullptr);
  if (ns) xmlSetNs(no, ns);
  doc_ = doc;
  raiz_ = no;
  ns_ = ns;
}

TnDocumentoXMLEvento::~TnDocumentoXMLEvento() { xmlFreeDoc(static_cast<xmlDocPtr>(doc_)); }

TnDocumentoXMLEvento::TnNo TnDocumentoXMLEvento::Raiz() { return TnNo(raiz_, ns_); }

std::string TnDocumentoXMLEvento::Serializar() const {
  xmlChar* buffer = nullptr;
  int tamanho = 0;
  xmlDocDumpFormatMemoryEnc(static_cast<xmlDocPtr>(doc_), &buffer, &tamanho, "UTF-8", 0);
  if (buffer == nullptr) throw std::runtime_error("Não foi possível serializar o XML do evento.");
  std::string texto(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(tamanho));
  xmlFree(buffer);
  while (!texto.empty() && texto.back() == '\n') texto.pop_back();
  return texto;
}

}  // namespace bookkeeping
