#include "nESocialFechamento_U.h"

#include <map>
#include <stdexcept>
#include <string>

#include "nControleEventoS3000_U.h"
#include "nControleXMLeSocial_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialUtil_U.h"
#include "nEventoPeriodico_U.h"
#include "nFuncoesLeiauteESocial_U.h"
#include "nGravarEventoS1200_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace TnRuveSocialGravarEventoS1299 {

using namespace fw;

std::vector<TnEventoFechamentoCompetencia> PegarEventoFechamentoCompetencia(TnDMConexao& conexao, int codigoEmpresa,
                                                                            TnData inicio, TnData fim,
                                                                            int indApuracao, std::string_view coluna) {
  const std::string nome = EmMaiusculas(ApararEspacos(coluna));
  if (nome != kColunaRecibo && nome != kColunaCodigoTransacao)
    throw std::invalid_argument("Coluna do fechamento inválida: " + std::string(coluna));
  // Per competence the latest movement that counts: a closing only once it
  // is processed, a reopening already on its way (it was recorded to be
  // sent, so the closing is not handed out to be undone twice).
  std::map<TnData, const TneSocialUtil::TnMovimentoFechamento*> decisivo;
  const auto movimentos = TneSocialUtil::LerMovimentosFechamento(conexao, codigoEmpresa, inicio, fim, indApuracao);
  for (const TneSocialUtil::TnMovimentoFechamento& m : movimentos)
    if (TneSocialUtil::StatusContaFechamento(m.status, !m.fecha)) decisivo[m.compet] = &m;
  std::vector<TnEventoFechamentoCompetencia> eventos;
  for (const auto& [compet, m] : decisivo) {
    if (!m->fecha) continue;
    TnEventoFechamentoCompetencia e;
    e.codigoESocialTransacao = m->codigoESocialTransacao;
    e.compet = compet;
    e.indApuracao = indApuracao;
    if (nome == kColunaRecibo)
      e.valor = m->recibo.empty() ? TnValor() : TnValor(m->recibo);
    else
      e.valor = TnValor(m->codigoESocialTransacao);
    eventos.push_back(std::move(e));
  }
  return eventos;
}

bool ValidarGeracaoEventoS1299Matriz(int codigoEmpresa) {
  TnESocial esocial;
  if (esocial.TemCFGEmpresa(codigoEmpresa)) return true;
  nShowMessage(kMsgSemConfiguracaoESocial);
  return false;
}

bool ValidarGeracaoEventoS1299Matriz(TnDMConexao& conexao, int codigoEmpresa, TnData compet) {
  TnESocial& esocial = eSocialRuv();
  if (compet.EhZero() || !esocial.TemCFGEmpresa(codigoEmpresa)) return false;
  const TnData fim = compet.FimDoMes();
  const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(codigoEmpresa, fim);
  if (fim < cfg.dataInicial) return false;
  const std::string inscricao = cfg.InscricaoEmpregador();
  if (inscricao.empty()) return true;
  auto anteriores = conexao.Abrir(
      "SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALCFG WHERE CODIGOEMPRESA < :E ORDER BY CODIGOEMPRESA",
      {{"E", codigoEmpresa}});
  for (; !anteriores->Eof(); anteriores->Next()) {
    const int outra = anteriores->FieldByName("CODIGOEMPRESA").ComoInteger();
    if (esocial.PegarCFGEmpresa(outra, fim).InscricaoEmpregador() == inscricao) return false;
  }
  return true;
}

std::int64_t GravarEventoS1299(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int tipoOperacao,
                               int indApuracao, int indExcApurS1250, int transDCTFWeb) {
  if (tipoOperacao != kOperacaoInclusao)
    throw std::invalid_argument("Tipo de operação do fechamento inválido: " + std::to_string(tipoOperacao));
  if (indApuracao != kIndApuracaoMensal && indApuracao != kIndApuracaoAnual)
    throw std::invalid_argument("Indicador de apuração inválido: " + std::to_string(indApuracao));
  if (compet.EhZero()) throw std::invalid_argument("Competência do fechamento em branco.");
  TnESocialTransacao t(conexao, codigoEmpresa);
  t.evento = std::string(kEventoFechamento);
  t.operacao = tipoOperacao;
  t.tipoEnvio = kTipoEnvioImediato;
  t.status = kStatusAgendada;  // the transmission sends it
  t.codigoUsuario = TnContextoHost::Atual().CodigoUsuario();
  t.origemTransacao = "FILPROCAMBIENTEDISTINTO";
  t.descricao = std::string(kDescricaoFechamento) + compet.ParaTextoMesAno();
  TnESocial esocial;
  if (esocial.TemCFGEmpresa(codigoEmpresa)) {
    const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(codigoEmpresa);
    t.tipoAmbiente = cfg.tipoAmbiente;
    t.versaoLeiauteESocial = EnumToValue(cfg.versaoLeiauteESocial);
  }
  t.AdicionarDado("COMPET", TnValor(compet.InicioDoMes()));
  t.AdicionarDado("INDAPURACAO", TnValor(indApuracao));
  t.AdicionarDado("INDEXCAPURS1250", TnValor(std::string(indExcApurS1250 == 1 ? "1" : "0")));
  t.AdicionarDado("TRANSDCTFWEB", TnValor(std::string(transDCTFWeb == 1 ? "1" : "0")));
  const bool propria = !conexao.InTransaction(1);
  if (propria) conexao.StartTransaction(1);
  try {
    t.Gravar();
    if (propria) conexao.Commit(1);
  } catch (...) {
    if (propria) conexao.RollBack(1);
    throw;
  }
  return t.CodigoESocialTransacao();
}

}  // namespace TnRuveSocialGravarEventoS1299

TTransDCTFWeb::TnResposta TTransDCTFWeb::Verificar(std::string_view codigoEmpresa, TnData compet) const {
  const int empresa = InteiroDeTextoOuZero(ApararEspacos(codigoEmpresa));
  if (empresa <= 0 || compet.EhZero()) return {};
  if (!TneSocialUtil::ConferirVersaoLeiaute(empresa, TneSocialVersaoLeiaute::nvlS01_02_00)) return {};
  const TnData inicio = PegarDataCompetenciaValida(empresa);
  if (inicio.EhZero() || compet.FimDoMes() < inicio) return {};
  return {.aplica = true, .valor = true};
}

namespace TnRuveSocialGravarEventoS1298 {

void ExcluirEventosPeriodicosCompetencia(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao) {
  ReabrirCompetencia(conexao, codigoEmpresa, compet, indApuracao, "PERIODOCALCULO");
}

void ReabrirCompetencia(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao,
                        std::string_view origem) {
  if (indApuracao != kIndApuracaoMensal && indApuracao != kIndApuracaoAnual)
    throw std::invalid_argument("Indicador de apuração inválido: " + std::to_string(indApuracao));
  // An open competence, or one whose reopening is already on its way, has
  // nothing to reopen: a second S-1298 would only be refused.
  if (!TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(conexao, codigoEmpresa, compet, indApuracao)) return;
  TnESocialTransacao t(conexao, codigoEmpresa);
  t.evento = std::string(kEventoReabertura);
  t.operacao = kOperacaoInclusao;
  t.tipoEnvio = kTipoEnvioImediato;
  t.status = kStatusAgendada;  // the transmission sends it; nothing goes out here
  t.codigoUsuario = TnContextoHost::Atual().CodigoUsuario();
  t.origemTransacao = std::string(origem);
  t.descricao = std::string(kDescricaoReabertura) + compet.ParaTextoMesAno();
  TnESocial esocial;
  if (esocial.TemCFGEmpresa(codigoEmpresa)) {
    const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(codigoEmpresa);
    t.tipoAmbiente = cfg.tipoAmbiente;
    t.versaoLeiauteESocial = EnumToValue(cfg.versaoLeiauteESocial);
  }
  t.AdicionarDado("COMPET", TnValor(compet.InicioDoMes()));
  t.AdicionarDado("INDAPURACAO", TnValor(indApuracao));
  t.Gravar();
}

namespace {

// Whether the event's writer still finds something of the CPF in the
// period; a refusal for another reason counts as something (it is
// recorded, and the transmission shows why it cannot go).
bool CPFTemEventoPeriodico(TnContextoHost& contexto, int codigoEmpresa, const std::string& evento,
                           std::vector<TnCampoOperacao> chave) {
  TnControleXMLeSocial controle;
  controle.SetContexto(&contexto);
  controle.SetCodigoEmpresa(codigoEmpresa);
  controle.SetChaveEvento(std::move(chave));
  try {
    return !controle.GerarXML(0, evento, kOperacaoInclusao, {}, {}, true).empty();
  } catch (const EnNadaADeclarar&) {
    return false;
  } catch (const EnGeracaoXML&) {
    return true;
  }
}

void ReGerarEventoCPF(TnContextoHost& contexto, int codigoEmpresa, const std::string& evento, TnData mes,
                      const std::string& cpf, int indApuracao, std::string_view origem) {
  std::vector<TnCampoOperacao> chave{{"COMPET", TnValor(mes)}, {"CPFFUNC", cpf}};
  if (evento == "S-1200") chave.push_back({"INDAPURACAO", indApuracao});
  if (CPFTemEventoPeriodico(contexto, codigoEmpresa, evento, chave)) {
    GravarEventoPeriodicoCPF(contexto, codigoEmpresa, evento, mes, cpf, kOperacaoInclusao, indApuracao, origem);
    return;
  }
  const auto existente = TransacaoPeriodicaCPF(contexto.Conexao(), codigoEmpresa, evento, mes, cpf, indApuracao);
  if (!existente) return;
  if (existente->status == kStatusProcessado || existente->status == kStatusProcessadoAdvertencia)
    TnRuveSocialControleEventoS3000(eSocialRuv(contexto)).PrepararEventoS3000(codigoEmpresa, existente->codigo, cpf,
                                                                             origem);
  else if (existente->status == kStatusAgendada || existente->status == kStatusSobDemanda)
    AlterarStatusEventoParaExcluido(contexto.Conexao(), codigoEmpresa, existente->codigo);
}

}  // namespace

void ReGerarEventosPeriodicosCompetenciaCPF(TnContextoHost& contexto, int codigoEmpresa, TnData compet,
                                            std::string_view cpf, int indApuracao, std::string_view origem,
                                            TnData mesPagamento) {
  std::string digitos;
  for (char c : cpf)
    if (c >= '0' && c <= '9') digitos += c;
  if (digitos.empty()) throw std::invalid_argument("CPF não informado para os eventos periódicos");
  const TnData mes = compet.InicioDoMes();
  ReabrirCompetencia(contexto.Conexao(), codigoEmpresa, mes, indApuracao, origem);
  ReGerarEventoCPF(contexto, codigoEmpresa, "S-1200", mes, digitos, indApuracao, origem);
  ReGerarEventoCPF(contexto, codigoEmpresa, "S-1210", mes, digitos, indApuracao, origem);
  if (!mesPagamento.EhZero() && mesPagamento.InicioDoMes() != mes)
    ReGerarEventoCPF(contexto, codigoEmpresa, "S-1210", mesPagamento.InicioDoMes(), digitos, indApuracao, origem);
}

}  // namespace TnRuveSocialGravarEventoS1298

}  // namespace bookkeeping
