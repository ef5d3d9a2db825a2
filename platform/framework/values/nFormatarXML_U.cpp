#include "nFormatarXML_U.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <climits>
#include <memory>

#include "nTexto_U.h"

namespace fw {

namespace {

struct TnLiberarDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct TnLiberarBuffer {
  void operator()(xmlBuffer* b) const { xmlBufferFree(b); }
};

std::string MensagemDoParser(std::string_view padrao) {
  const xmlError* erro = xmlGetLastError();
  const std::string mensagem = erro && erro->message ? erro->message : std::string(padrao);
  return std::string(ApararEspacos(mensagem));
}

}  // namespace

std::string FormatXMLData(std::string_view xml) {
  if (xml.size() > static_cast<std::size_t>(INT_MAX)) throw EXMLMalFormado("XML grande demais.");
  xmlResetLastError();
  // NOBLANKS drops the layout between elements, so that a text already
  // indented comes out the same; NONET keeps the parser off the network.
  const int opcoes = XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  std::unique_ptr<xmlDoc, TnLiberarDoc> doc(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", opcoes));
  if (!doc || !xmlDocGetRootElement(doc.get())) throw EXMLMalFormado(MensagemDoParser("Documento vazio."));
  const bool temDeclaracao = ApararEspacos(xml).starts_with("<?xml");
  std::unique_ptr<xmlBuffer, TnLiberarBuffer> buffer(xmlBufferCreate());
  int opcoesGravar = XML_SAVE_FORMAT;
  if (!temDeclaracao) opcoesGravar |= XML_SAVE_NO_DECL;
  xmlSaveCtxt* gravar = xmlSaveToBuffer(buffer.get(), "UTF-8", opcoesGravar);
  if (!gravar) throw EXMLMalFormado("Não foi possível formatar o XML.");
  xmlSaveDoc(gravar, doc.get());
  xmlSaveClose(gravar);
  std::string texto(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                    static_cast<std::size_t>(xmlBufferLength(buffer.get())));
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

}  // namespace fw
