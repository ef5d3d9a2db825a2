#include "nControleLoteAntigo_U.h"

#include <set>

#include "nLeitorRetornoLote_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nControleLote_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

// The reader's outputs into the step's result.
void Copiar(const TnControleLote& leitor, TnResultadoEtapaLote& r, int codigoResposta) {
  r.statusLote = leitor.statusLote;
  r.protocolo = leitor.protocolo;
  r.codigoResposta = codigoResposta;
  r.reiniciarAmbiente = leitor.reiniciarAmbiente;
}

void Ligar(TnControleLote& leitor, TnResultadoEtapaLote& r, int empresa, std::int64_t lote) {
  leitor.codigoEmpresa = empresa;
  leitor.codigoTransacaoLote = lote;
  leitor.ocorrencias = &r.ocorrencias;
  leitor.eventosLote = &r.eventos;
  leitor.rubricas = &r.rubricas;
  leitor.cpfs = &r.cpfs;
}

}  // namespace

std::string QualLote(int empresa, std::int64_t lote) {
  return "O lote " + std::to_string(lote) + " da empresa " + std::to_string(empresa);
}

TnLinhaLote LinhaDoLote(TnDMConexao& conexao, int empresa, std::int64_t lote) {
  auto linha = conexao.Abrir(
      "SELECT EVENTO, EVENTOLOTE, PROTOCOLO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND OPERACAO = :OPERACAO",
      {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", lote}, {"OPERACAO", kOperacaoLote}});
  if (linha->Eof()) throw EnEtapaLote(QualLote(empresa, lote) + " não existe.");
  return {linha->FieldByName("EVENTO").ComoString(), linha->FieldByName("EVENTOLOTE").ComoString(),
          linha->FieldByName("PROTOCOLO").ComoString()};
}

TnLinhaLote TnControleLoteAntigo::Lote(std::int64_t codigoLote) const {
  TnLinhaLote linha = LinhaDoLote(conexao_, empresa_, codigoLote);
  if (!IguaisSemCaixa(linha.evento, tipoLote_))
    throw EnEtapaLote(QualLote(empresa_, codigoLote) + " é um " + linha.evento + ", não um " + std::string(tipoLote_) +
                      ".");
  return linha;
}

std::vector<std::string> TnControleLoteAntigo::ProcessarEnvio(std::int64_t codigoLote, const std::string& envelope) {
  Lote(codigoLote);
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
  for (const TnNoXmlRetorno& e : leitor.PegarNode(noEventos_).Filhos()) {
    const std::string id = e.Atributo("Id");
    if (!doLote.count(id))
      throw EnEtapaLote(QualLote(empresa_, codigoLote) + " leva o evento " + id + ", que não é uma transação dele.");
    ids.push_back(id);
  }
  if (ids.empty()) throw EnEtapaLote(QualLote(empresa_, codigoLote) + " não tem eventos no envelope.");
  return ids;
}

TnResultadoEtapaLote TnControleLoteAntigo::ProcessarRetornoEnvio(std::int64_t codigoLote,
                                                                 const std::string& retornoEnvio) {
  const TnLinhaLote linha = Lote(codigoLote);
  TnResultadoEtapaLote r;
  EmTransacao(conexao_, [&] {
    const std::unique_ptr<TnControleLote> leitor = CriarLeitorRetornoLote(conexao_, linha.evento);
    Ligar(*leitor, r, empresa_, codigoLote);
    leitor->retornoEnvio = retornoEnvio;
    leitor->ProcessarEnvio();
    GravarResultadoEnvioLote(conexao_, *leitor, momento_.value_or(TnDataHora::Agora()));
    Copiar(*leitor, r, leitor->codigoRespostaEnvio);
  });
  return r;
}

TnResultadoEtapaLote TnControleLoteAntigo::ProcessarRetornoConsulta(std::int64_t codigoLote,
                                                                    const std::string& retornoConsulta,
                                                                    const std::string& eventoLote) {
  const TnLinhaLote linha = Lote(codigoLote);
  if (!eventoLote.empty() && eventoLote != linha.eventoLote)
    throw EnEtapaLote(QualLote(empresa_, codigoLote) + " leva eventos " + linha.eventoLote + ", não " + eventoLote +
                      ".");
  TnResultadoEtapaLote r;
  EmTransacao(conexao_, [&] {
    const std::unique_ptr<TnControleLote> leitor = CriarLeitorRetornoLote(conexao_, linha.evento);
    Ligar(*leitor, r, empresa_, codigoLote);
    const TnDataHora momento = momento_.value_or(TnDataHora::Agora());
    leitor->SetMomento(momento);
    leitor->retornoConsulta = retornoConsulta;
    r.processado = leitor->ProcessarRetorno();
    GravarResultadoConsultaLote(conexao_, *leitor, momento);
    Copiar(*leitor, r, leitor->codigoRespostaConsulta);
    r.protocolo = linha.protocolo;
  });
  return r;
}

TnControleLoteeSocialAntigo::TnControleLoteeSocialAntigo(TnDMConexao& conexao, int codigoEmpresa)
    : TnControleLoteAntigo(conexao, codigoEmpresa, kEventoLoteESocial, "eSocial.envioLoteEventos.eventos") {}

TnControleLoteEFDReinfAntigo::TnControleLoteEFDReinfAntigo(TnDMConexao& conexao, int codigoEmpresa)
    : TnControleLoteAntigo(conexao, codigoEmpresa, kEventoLoteReinf, "Reinf.envioLoteEventos.eventos") {}

std::unique_ptr<TnControleLoteAntigo> CriarControleLoteAntigo(TnDMConexao& conexao, int codigoEmpresa,
                                                              int escrituracao) {
  if (escrituracao == static_cast<int>(TnEscrituracao::eSocial))
    return std::make_unique<TnControleLoteeSocialAntigo>(conexao, codigoEmpresa);
  return std::make_unique<TnControleLoteEFDReinfAntigo>(conexao, codigoEmpresa);
}

}  // namespace ostrel
