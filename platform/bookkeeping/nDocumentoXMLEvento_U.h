#pragma once
// A small builder over libxml2 for the event writers, so that their units
// need not include libxml2: elements in the document's namespace, texts
// escaped, optional elements left out when their value is empty.
//
//   TnDocumentoXMLEvento doc("eSocial", "http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00");
//   auto evt = doc.Raiz().Filho("evtInfoEmpregador");
//   evt.Atributo("Id", id);
//   evt.Filho("ideEvento").Texto("tpAmb", "2");
//   std::string xml = doc.Serializar();
#include <memory>
#include <string>
#include <string_view>

namespace bookkeeping {

class TnDocumentoXMLEvento {
 public:
  class TnNo {
   public:
    TnNo Filho(std::string_view nome);
    // A child element holding the text.
    TnNo& Texto(std::string_view nome, std::string_view valor);
    // The same, left out when the value is empty.
    TnNo& TextoOpcional(std::string_view nome, std::string_view valor);
    TnNo& Atributo(std::string_view nome, std::string_view valor);

   private:
    friend class TnDocumentoXMLEvento;
    TnNo(void* no, void* ns) : no_(no), ns_(ns) {}
    void* no_;
    void* ns_;
  };

  // An empty espacoNomes gives elements in no namespace.
  TnDocumentoXMLEvento(std::string_view raiz, std::string_view espacoNomes);
  ~TnDocumentoXMLEvento();
  TnDocumentoXMLEvento(const TnDocumentoXMLEvento&) = delete;
  TnDocumentoXMLEvento& operator=(const TnDocumentoXMLEvento&) = delete;

  TnNo Raiz();
  // UTF-8, with the XML declaration, no indentation (the signature covers
  // every byte of the event).
  std::string Serializar() const;

 private:
  void* doc_;
  void* raiz_;
  void* ns_;
};

}  // namespace bookkeeping
