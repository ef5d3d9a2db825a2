#pragma once
// Answers of the EFD-Reinf batch service built to their official layouts,
// for the tests of its readers: an event's totalizer (R-9001, evtTotal) and
// the lot's retornoLoteEventosAssincrono around them. The R-9005 layout of
// the reference set does not compile in libxml2 (an empty minLength), so the
// tests use R-9001 returns. The signature is the layout's form only: the
// readers never judge the government's signature.
#include <string>
#include <vector>

#include "platform/bookkeeping/nLoteEventosESocial_U.h"

namespace bookkeeping::teste {

struct TnOcorrenciaReinfTeste {
  std::string codigo;  // "MS0030"
  std::string descricao;
  int tipo = 1;             // 1 error, 2 warning
  std::string localizacao;  // empty: left out
};

inline std::string AssinaturaFormalTeste(const std::string& id) {
  return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
         "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
         "<Reference URI=\"#" + id + "\"><Transforms>"
         "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
         "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
         "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AAAA</DigestValue>"
         "</Reference></SignedInfo><SignatureValue>AAAA</SignatureValue>"
         "<KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature>";
}

// R-9001 of the event idEv; cdRetorno 0 success, 1 error, 2 in processing;
// recibo empty: left out.
inline std::string RetornoEventoReinfTeste(int cdRetorno, const std::string& recibo,
                                           const std::vector<TnOcorrenciaReinfTeste>& ocorrencias = {},
                                           const std::string& idEv = "ID1123456780000002024050607080900001",
                                           const std::string& tpEv = "R-1000",
                                           const std::string& dhProcess = "2024-05-06T07:08:09.123-03:00") {
  const std::string id = "ID9" + idEv.substr(3);
  std::string r =
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtTotal/v2_01_02\"><evtTotal id=\"" + id +
      "\"><ideEvento><perApur>2024-05</perApur></ideEvento>"
      "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri><ideRecRetorno><ideStatus><cdRetorno>" +
      std::to_string(cdRetorno) + "</cdRetorno><descRetorno>Retorno " + std::to_string(cdRetorno) +
      "</descRetorno>";
  for (const auto& o : ocorrencias) {
    r += "<regOcorrs><tpOcorr>" + std::to_string(o.tipo) + "</tpOcorr>";
    if (!o.localizacao.empty()) r += "<localErroAviso>" + o.localizacao + "</localErroAviso>";
    r += "<codResp>" + o.codigo + "</codResp><dscResp>" + o.descricao + "</dscResp></regOcorrs>";
  }
  r += "</ideStatus></ideRecRetorno><infoRecEv>";
  if (!recibo.empty()) r += "<nrRecArqBase>" + recibo + "</nrRecArqBase>";
  r += "<nrProtEntr>2.202405.1</nrProtEntr><dhRecepcao>2024-05-06T07:08:00</dhRecepcao><dhProcess>" + dhProcess +
       "</dhProcess><tpEv>" + tpEv + "</tpEv><idEv>" + idEv + "</idEv><hash>AAAA</hash></infoRecEv></evtTotal>";
  return r + AssinaturaFormalTeste(id) + "</Reinf>";
}

struct TnEventoRetornoReinfTeste {
  std::string id;
  std::string retornoEvento;  // RetornoEventoReinfTeste(...)
};

// retornoLoteEventosAssincrono-v1_00_00, the answer to the send and to each
// query; protocolo empty: no reception data.
inline std::string RetornoLoteReinfTeste(int cdResposta, const std::string& protocolo,
                                         const std::vector<TnEventoRetornoReinfTeste>& eventos = {},
                                         const std::vector<TnOcorrenciaReinfTeste>& ocorrencias = {}) {
  std::string r =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/retornoLoteEventosAssincrono/v1_00_00\">"
      "<retornoLoteEventosAssincrono><ideContribuinte><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
      "</ideContribuinte><status><cdResposta>" +
      std::to_string(cdResposta) + "</cdResposta><descResposta>Resposta " + std::to_string(cdResposta) +
      "</descResposta>";
  if (!ocorrencias.empty()) {
    r += "<ocorrencias>";
    for (const auto& o : ocorrencias) {
      r += "<ocorrencia><codigo>" + o.codigo + "</codigo><descricao>" + o.descricao + "</descricao><tipo>" +
           std::to_string(o.tipo) + "</tipo>";
      if (!o.localizacao.empty()) r += "<localizacao>" + o.localizacao + "</localizacao>";
      r += "</ocorrencia>";
    }
    r += "</ocorrencias>";
  }
  r += "</status>";
  if (!protocolo.empty())
    r += "<dadosRecepcaoLote><dhRecepcao>2024-05-06T07:08:00</dhRecepcao><versaoAplicativoRecepcao>1.0"
         "</versaoAplicativoRecepcao><protocoloEnvio>" + protocolo + "</protocoloEnvio></dadosRecepcaoLote>";
  if (!eventos.empty()) {
    r += "<dadosProcessamentoLote><versaoAplicativoProcessamentoLote>1.0</versaoAplicativoProcessamentoLote>"
         "</dadosProcessamentoLote><retornoEventos>";
    for (const auto& e : eventos)
      r += "<evento Id=\"" + e.id + "\"><retornoEvento>" + XmlSemDeclaracao(e.retornoEvento) + "</retornoEvento></evento>";
    r += "</retornoEventos>";
  }
  return r + "</retornoLoteEventosAssincrono></Reinf>";
}

}  // namespace bookkeeping::teste
