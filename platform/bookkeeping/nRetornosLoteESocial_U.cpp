#include "nRetornosLoteESocial_U.h"

namespace bookkeeping {
namespace {

std::string Inscricao(const TnInscricao& i) {
  return "<tpInsc>" + std::to_string(i.tipo) + "</tpInsc><nrInsc>" + i.numero + "</nrInsc>";
}

// The lot's occurrences (codigo, descricao, tipo, localizacao).
std::string OcorrenciasLote(const std::vector<TnOcorrenciaRetorno>& ocorrencias) {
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

std::string Status(int cdResposta, const std::vector<TnOcorrenciaRetorno>& ocorrencias) {
  return "<status><cdResposta>" + std::to_string(cdResposta) + "</cdResposta><descResposta>Resposta " +
         std::to_string(cdResposta) + "</descResposta>" + OcorrenciasLote(ocorrencias) + "</status>";
}

}  // namespace

std::string MontarRetornoEventoESocial(const TnInscricao& empregador, int cdResposta, const std::string& recibo,
                                       const std::vector<TnOcorrenciaRetorno>& ocorrencias,
                                       const std::string& dhProcessamento) {
  std::string r =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
      "<retornoEvento Id=\"ID1123456780000002024050607080900001\"><ideEmpregador>" +
      Inscricao(empregador) +
      "</ideEmpregador><recepcao><tpAmb>2</tpAmb><dhRecepcao>2024-05-06T07:08:00</dhRecepcao>"
      "<versaoAppRecepcao>1.0</versaoAppRecepcao><protocoloEnvioLote>1.2.202405.0000000000000000001"
      "</protocoloEnvioLote></recepcao><processamento><cdResposta>" +
      std::to_string(cdResposta) + "</cdResposta><descResposta>Resposta " + std::to_string(cdResposta) +
      "</descResposta><versaoAppProcessamento>1.0</versaoAppProcessamento><dhProcessamento>" + dhProcessamento +
      "</dhProcessamento>";
  // The event's occurrences carry their type first.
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

std::string MontarRetornoEnvioLoteESocial(const TnInscricao& empregador, const TnInscricao& transmissor,
                                          int cdResposta, const std::string& protocolo,
                                          const std::vector<TnOcorrenciaRetorno>& ocorrencias) {
  std::string r =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
      "<retornoEnvioLoteEventos><ideEmpregador>" +
      Inscricao(empregador) + "</ideEmpregador><ideTransmissor>" + Inscricao(transmissor) + "</ideTransmissor>" +
      Status(cdResposta, ocorrencias);
  if (!protocolo.empty())
    r += "<dadosRecepcaoLote><dhRecepcao>2024-05-06T07:08:00</dhRecepcao><versaoAplicativoRecepcao>1.0"
         "</versaoAplicativoRecepcao><protocoloEnvio>" +
         protocolo + "</protocoloEnvio></dadosRecepcaoLote>";
  return r + "</retornoEnvioLoteEventos></eSocial>";
}

std::string MontarRetornoProcessamentoLoteESocial(int cdResposta, const std::vector<TnEventoRetornoLote>& eventos,
                                                  const std::vector<TnOcorrenciaRetorno>& ocorrencias) {
  std::string r =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
      "<retornoProcessamentoLoteEventos>" +
      Status(cdResposta, ocorrencias);
  if (!eventos.empty()) {
    r += "<retornoEventos>";
    for (const auto& e : eventos) {
      r += "<evento Id=\"" + e.id + "\"><retornoEvento>" + XmlSemDeclaracao(e.retornoEvento) + "</retornoEvento>";
      for (const auto& [tipo, xml] : e.totalizadores)
        r += "<tot tipo=\"" + tipo + "\">" + XmlSemDeclaracao(xml) + "</tot>";
      r += "</evento>";
    }
    r += "</retornoEventos>";
  }
  return r + "</retornoProcessamentoLoteEventos></eSocial>";
}

}  // namespace bookkeeping
