#pragma once
// Answers of the eSocial services built to their official layouts, for the
// tests of the return readers (and of the loopback server): an event's
// return, the send return and the processing return of a lot.
#include <string>
#include <vector>

namespace fw::teste {

struct TnOcorrenciaTeste {
  int codigo = 0;
  std::string descricao;
  int tipo = 1;
  std::string localizacao;  // empty: left out
};

inline std::string OcorrenciasLoteTeste(const std::vector<TnOcorrenciaTeste>& ocorrencias) {
  if (ocorrencias.empty()) return {};
  std::string r = "<ocorrencias>";
  for (const auto& o : ocorrencias) {
    r += "<ocorrencia><codigo>" + std::to_string(o.codigo) + "</codigo><descricao>" + o.descricao +
         "</descricao><tipo>" + std::to_string(o.tipo) + "</tipo>";
    if (!o.localizacao.empty()) r += "<localizacao>" + o.localizacao + "</localizacao>";
    r += "</ocorrencia>";
  }
  return r + "</ocorrencias>";
}

// RetornoEvento-v1_2_1; recibo empty: no receipt.
inline std::string RetornoEventoTeste(int cdResposta, const std::string& recibo,
                                      const std::vector<TnOcorrenciaTeste>& ocorrencias = {},
                                      const std::string& dhProcessamento = "2024-05-06T07:08:09.123-03:00") {
  std::string r =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
      "<retornoEvento Id=\"ID1123456780000002024050607080900001\">"
      "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
      "<recepcao><tpAmb>2</tpAmb><dhRecepcao>2024-05-06T07:08:00</dhRecepcao>"
      "<versaoAppRecepcao>1.0</versaoAppRecepcao><protocoloEnvioLote>1.2.202405.0000000000000000001"
      "</protocoloEnvioLote></recepcao><processamento><cdResposta>" +
      std::to_string(cdResposta) + "</cdResposta><descResposta>Resposta " + std::to_string(cdResposta) +
      "</descResposta><versaoAppProcessamento>1.0</versaoAppProcessamento><dhProcessamento>" + dhProcessamento +
      "</dhProcessamento>";
  if (!ocorrencias.empty()) {
    r += "<ocorrencias>";
    for (const auto& o : ocorrencias) {
      r += "<ocorrencia><tipo>" + std::to_string(o.tipo) + "</tipo><codigo>" + std::to_string(o.codigo) +
           "</codigo><descricao>" + o.descricao + "</descricao>";
      if (!o.localizacao.empty()) r += "<localizacao>" + o.localizacao + "</localizacao>";
      r += "</ocorrencia>";
    }
    r += "</ocorrencias>";
  }
  r += "</processamento>";
  if (!recibo.empty()) r += "<recibo><nrRecibo>" + recibo + "</nrRecibo><hash>AAAA</hash></recibo>";
  return r + "</retornoEvento></eSocial>";
}

// RetornoEnvioLoteEventos-v1_1_0.
inline std::string RetornoEnvioTeste(int cdResposta, const std::string& protocolo,
                                     const std::vector<TnOcorrenciaTeste>& ocorrencias = {}) {
  std::string r =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
      "<retornoEnvioLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
      "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideTransmissor><status><cdResposta>" +
      std::to_string(cdResposta) + "</cdResposta><descResposta>Resposta " + std::to_string(cdResposta) +
      "</descResposta>" + OcorrenciasLoteTeste(ocorrencias) + "</status>";
  if (!protocolo.empty())
    r += "<dadosRecepcaoLote><dhRecepcao>2024-05-06T07:08:00</dhRecepcao><versaoAplicativoRecepcao>1.0"
         "</versaoAplicativoRecepcao><protocoloEnvio>" +
         protocolo + "</protocoloEnvio></dadosRecepcaoLote>";
  return r + "</retornoEnvioLoteEventos></eSocial>";
}

struct TnEventoRetornoTeste {
  std::string id;
  std::string retornoEvento;  // RetornoEventoTeste(...)
};

// RetornoProcessamentoLote-v1_3_0: one retornoEvento per event.
inline std::string RetornoProcessamentoTeste(int cdResposta, const std::vector<TnEventoRetornoTeste>& eventos,
                                             const std::vector<TnOcorrenciaTeste>& ocorrencias = {}) {
  std::string r =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
      "<retornoProcessamentoLoteEventos><status><cdResposta>" +
      std::to_string(cdResposta) + "</cdResposta><descResposta>Resposta " + std::to_string(cdResposta) +
      "</descResposta>" + OcorrenciasLoteTeste(ocorrencias) + "</status>";
  if (!eventos.empty()) {
    r += "<retornoEventos>";
    for (const auto& e : eventos)
      r += "<evento Id=\"" + e.id + "\"><retornoEvento>" + e.retornoEvento + "</retornoEvento></evento>";
    r += "</retornoEventos>";
  }
  return r + "</retornoProcessamentoLoteEventos></eSocial>";
}

}  // namespace fw::teste
