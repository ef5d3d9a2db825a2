#include "nEtapasLoteeSocial_U.h"

#include <set>

#include "nControleLoteeSocial_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {
namespace {

std::string QualLote(int empresa, std::int64_t lote) {
  return "O lote " + std::to_string(lote) + " da empresa " + std::to_string(empresa);
}

struct TnLinhaLote {
  std::string eventoLote;
  std::string protocolo;
};

TnLinhaLote LinhaDoLote(TnDMConexao& conexao, int empresa, std::int64_t lote) {
  auto linha = conexao.Abrir(
      "SELECT EVENTO, EVENTOLOTE, PROTOCOLO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND OPERACAO = :OPERACAO",
      {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", lote}, {"OPERACAO", kOperacaoLote}});
  if (linha->Eof()) throw EnEtapaLote(QualLote(empresa, lote) + " não existe.");
  return {linha->FieldByName("EVENTOLOTE").ComoString(), linha->FieldByName("PROTOCOLO").ComoString()};
}

// The reader's outputs into the step's result.
void Copiar(const TnControleLoteeSocial& leitor, TnResultadoEtapaLote& r, int codigoResposta) {
  r.statusLote = leitor.statusLote;
  r.protocolo = leitor.protocolo;
  r.codigoResposta = codigoResposta;
  r.reiniciarAmbiente = leitor.reiniciarAmbiente;
}

void Ligar(TnControleLoteeSocial& leitor, TnResultadoEtapaLote& r, int empresa, std::int64_t lote) {
  leitor.codigoEmpresa = empresa;
  leitor.codigoTransacaoLote = lote;
  leitor.ocorrencias = &r.ocorrencias;
  leitor.eventosLote = &r.eventos;
  leitor.rubricas = &r.rubricas;
  leitor.cpfs = &r.cpfs;
}

}  // namespace

std::vector<std::string> TnControleLoteeSocialAntigo::ProcessarEnvio(std::int64_t codigoLote,
                                                                     const std::string& envelope) {
  LinhaDoLote(conexao_, empresa_, codigoLote);
  TneSocialXmlRetorno leitor;
  try {
    leitor.LoadXML(envelope);
  } catch (const EnXmlRetorno& e) {
    throw EnEtapaLote(QualLote(empresa_, codigoLote) + " tem um envelope que não se lê: " + e.what());
  }
  std::set<std::string> doLote;
  const std::unique_ptr<TnClientDataSet> eventos =
      conexao_.Abrir(TnSqlEnvioLoteEvento::PegarSqlTransacoesEventosLote(),
                     {{"CODIGOEMPRESA", empresa_}, {"CODIGOESOCIALTRANSACAOLOTE", codigoLote}});
  for (; !eventos->Eof(); eventos->Next()) doLote.insert(eventos->FieldByName("IDEVENTO").ComoString());
  std::vector<std::string> ids;
  for (const TnNoXmlRetorno& e : leitor.PegarNode("eSocial.envioLoteEventos.eventos").Filhos()) {
    const std::string id = e.Atributo("Id");
    if (!doLote.count(id))
      throw EnEtapaLote(QualLote(empresa_, codigoLote) + " leva o evento " + id + ", que não é uma transação dele.");
    ids.push_back(id);
  }
  if (ids.empty()) throw EnEtapaLote(QualLote(empresa_, codigoLote) + " não tem eventos no envelope.");
  return ids;
}

TnResultadoEtapaLote TnControleLoteeSocialAntigo::ProcessarRetornoEnvio(std::int64_t codigoLote,
                                                                        const std::string& retornoEnvio) {
  LinhaDoLote(conexao_, empresa_, codigoLote);
  TnResultadoEtapaLote r;
  EmTransacao(conexao_, [&] {
    TnControleLoteeSocial leitor(conexao_);
    Ligar(leitor, r, empresa_, codigoLote);
    leitor.retornoEnvio = retornoEnvio;
    leitor.ProcessarEnvio();
    GravarResultadoEnvioLote(conexao_, leitor, momento_.value_or(TnDataHora::Agora()));
    Copiar(leitor, r, leitor.codigoRespostaEnvio);
  });
  return r;
}

TnResultadoEtapaLote TnControleLoteeSocialAntigo::ProcessarRetornoConsulta(std::int64_t codigoLote,
                                                                           const std::string& retornoConsulta,
                                                                           const std::string& eventoLote) {
  const TnLinhaLote linha = LinhaDoLote(conexao_, empresa_, codigoLote);
  if (!eventoLote.empty() && eventoLote != linha.eventoLote)
    throw EnEtapaLote(QualLote(empresa_, codigoLote) + " leva eventos " + linha.eventoLote + ", não " + eventoLote +
                      ".");
  TnResultadoEtapaLote r;
  EmTransacao(conexao_, [&] {
    TnControleLoteeSocial leitor(conexao_);
    Ligar(leitor, r, empresa_, codigoLote);
    const TnDataHora momento = momento_.value_or(TnDataHora::Agora());
    leitor.SetMomento(momento);
    leitor.retornoConsulta = retornoConsulta;
    r.processado = leitor.ProcessarRetorno();
    GravarResultadoConsultaLote(conexao_, leitor, momento);
    Copiar(leitor, r, leitor.codigoRespostaConsulta);
    r.protocolo = linha.protocolo;
  });
  return r;
}

TnResultadoEtapaLote EnviarLoteeSocial(TnContextoHost& contexto, ITnWebServiceeSocial& servico, int codigoEmpresa,
                                       std::int64_t codigoLote, std::optional<TnDataHora> momento) {
  TnDMConexao& conexao = contexto.Conexao();
  LinhaDoLote(conexao, codigoEmpresa, codigoLote);
  const std::string envelope = LerXMLTransacao(conexao, codigoEmpresa, codigoLote);
  if (envelope.empty()) throw EnEtapaLote(QualLote(codigoEmpresa, codigoLote) + " não tem o envelope gravado.");
  const std::string retorno = servico.EnviarLoteEventos(envelope);
  TnControleLoteeSocialAntigo aplicar(conexao, codigoEmpresa);
  if (momento) aplicar.SetMomento(*momento);
  return aplicar.ProcessarRetornoEnvio(codigoLote, retorno);
}

TnResultadoEtapaLote ConsultarLoteeSocial(TnContextoHost& contexto, ITnWebServiceeSocial& servico, int codigoEmpresa,
                                          std::int64_t codigoLote, std::optional<TnDataHora> momento) {
  TnDMConexao& conexao = contexto.Conexao();
  const TnLinhaLote linha = LinhaDoLote(conexao, codigoEmpresa, codigoLote);
  if (linha.protocolo.empty())
    throw EnEtapaLote(QualLote(codigoEmpresa, codigoLote) + " não tem protocolo de envio para consultar.");
  const std::string retorno = servico.ConsultarLoteEventos(MontarConsultaLoteEventos(contexto, linha.protocolo));
  TnControleLoteeSocialAntigo aplicar(conexao, codigoEmpresa);
  if (momento) aplicar.SetMomento(*momento);
  return aplicar.ProcessarRetornoConsulta(codigoLote, retorno, linha.eventoLote);
}

}  // namespace ostrel
