#include "nControleMonitorTransmissaoEvento_U.h"

#include <exception>

#include "nUtileSocialCfgServico_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr std::size_t kTamanhoMensagemLinha = 250;
constexpr int kSegundosIntermitencia = 5;
constexpr int kMinutosDesbloqueio = 5;

int InteiroDaLinhaMonitor(TnClientDataSet& ds, const char* campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  if (v.EhNulo()) return 0;
  try {
    return static_cast<int>(std::stoll(v.ComoString()));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// ---------------------------------------------------------------- statements

std::string TnSqlControleMonitorTransmissaoEventos::PegarSqlLogUtilitario() {
  return " SELECT LOG.STATUS       , LOG.DATAHORA       , UTI.TEMPOESPERA       , (SELECT ATIVO            FROM "
         "ESOCIALCFGSERVICO) AS ATIVO       , {TIMESTAMPDIFF(SECOND, LOG.DATAHORA, {NOW()})} AS SEGUNDOS       , "
         "{TIMESTAMPDIFF(MINUTE, LOG.DATAHORA, {NOW()})} AS MINUTOS  FROM LOGMONITORTRANSMISSAOEVENTO LOG  JOIN "
         "UTILITARIOTRANSMISSAOEVENTO UTI    ON UTI.CODIGOUTILITARIO  = LOG.CODIGOUTILITARIO  WHERE "
         "LOG.CODIGOEMPRESA    = :CODIGOEMPRESA    AND LOG.ESCRITURACAO     = :ESCRITURACAO    AND "
         "LOG.CODIGOUTILITARIO = :PCODIGOPROCESSO";
}

std::string TnSqlControleMonitorTransmissaoEventos::PegarSqlDeleteUtilitario() {
  return "DELETE FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND ESCRITURACAO = "
         ":ESCRITURACAO AND CODIGOUTILITARIO = :CODIGOUTILITARIO";
}

std::string TnSqlControleMonitorTransmissaoEventos::PegarSqlInsertUtilitario() {
  return "INSERT INTO LOGMONITORTRANSMISSAOEVENTO (CODIGOEMPRESA, ESCRITURACAO, CODIGOUTILITARIO, STATUS, DATAHORA, "
         "MENSAGEM) VALUES (:CODIGOEMPRESA, :ESCRITURACAO, :CODIGOUTILITARIO, :STATUS, {NOW()}, :MENSAGEM)";
}

std::string TnSqlControleMonitorTransmissaoEventos::PegarSqlUpdateUtilitarioSemaforo() {
  return "UPDATE LOGMONITORTRANSMISSAOEVENTO SET DATAHORA = {NOW()} WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "ESCRITURACAO = :ESCRITURACAO AND CODIGOUTILITARIO = :CODIGOUTILITARIO";
}

std::string TnSqlControleMonitorTransmissaoEventos::PegarSqlUpdateTempoEsperaUtilitario() {
  return "UPDATE UTILITARIOTRANSMISSAOEVENTO SET TEMPOESPERA = :TEMPOESPERA WHERE CODIGOUTILITARIO = "
         ":CODIGOUTILITARIO";
}

std::string TnSqlControleMonitorTransmissaoEventos::PegarSqlTravarUtilitario() {
  return "UPDATE LOGMONITORTRANSMISSAOEVENTO SET STATUS = STATUS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "ESCRITURACAO = :ESCRITURACAO AND CODIGOUTILITARIO = :CODIGOUTILITARIO";
}

// ---------------------------------------------------------------- the gate

TnControleMonitorTransmissaoEvento::TnControleMonitorTransmissaoEvento(TnDMConexao& conexao)
    : TnChavesExecucaoMonitor(kExecucaoServicoLocal), conexao_(conexao) {}

int TnControleMonitorTransmissaoEvento::NovoTempoEspera(TnUtilitariosTransmissaoEventos utilitario,
                                                        int minutosExecucao, int tempoEsperaLido) {
  const int m = 2 * minutosExecucao;
  if (utilitario != TnUtilitariosTransmissaoEventos::tUtilSaneamentoPreDados) return 0;
  if (m < 1 || m > 10 || m == tempoEsperaLido) return 0;
  return m;
}

bool TnControleMonitorTransmissaoEvento::PodeExecutar() {
  bool pode = false;
  const bool limparLog =
      codigoEmpresa_ == 0 && utilitario_ == TnUtilitariosTransmissaoEventos::tUtilMonitorTransmissaoEventos;
  try {
    pode = ChecarConfiguracao() && ChecarEmpresa() && ReivindicarLinha();
  } catch (...) {
    if (limparLog) TnUtileSocialCfgServico::GetInstance()->LimparLog();
    throw;
  }
  if (limparLog) TnUtileSocialCfgServico::GetInstance()->LimparLog();
  return pode;
}

// Checks 1 to 3.
bool TnControleMonitorTransmissaoEvento::ChecarConfiguracao() {
  if (!eSocialRuv().GetUsarMonitorTransmissaoEventos()) {
    mensagem_ = kMsgServicoNaoConfigurado;
    return false;
  }
  if (!TnUtileSocialCfgServico::GetInstance()->Ativo()) {
    mensagem_ = kMsgServicoParado;
    return false;
  }
  const bool loteOuConsulta = utilitario_ == TnUtilitariosTransmissaoEventos::tUtilEnvioLotes ||
                              utilitario_ == TnUtilitariosTransmissaoEventos::tUtilConsultaLotes;
  if (TnAmbienteTransacaoEnum::EnumToValue(tipoAmbiente_) == kAmbienteProducao && loteOuConsulta) {
    const TnConfigTransmissao cfg = ConfigTransmissaoDoAmbiente();
    const bool bloqueado = cfg.clientesSemProducao.count(TnDMPersonalizacao::GetPersoCodigo()) > 0 ||
                           (escrituracao_ == kEscrituracaoESocial && cfg.naoEnviareSocialProducao) ||
                           (escrituracao_ == kEscrituracaoReinf && cfg.naoEnviarEFDReinfProducao);
    if (bloqueado) {
      mensagem_ = kMsgEnvioBloqueadoProducao;
      return false;
    }
  }
  return true;
}

// Checks 4 and 5. Company 0 (a run over every company) has no configuration
// and reads as not blocked.
bool TnControleMonitorTransmissaoEvento::ChecarEmpresa() {
  const int bloqueio = codigoEmpresa_ == 0 ? kBloqueioLivre : TneSocialUtil::PegarStatusBloqueadaEsocial(codigoEmpresa_);
  if (bloqueio != kBloqueioLivre) {
    mensagem_ = std::string(kMsgEmpresaBloqueada) +
                TneSocialBloqueioEnum::GetName(TneSocialBloqueioEnum::ValueToEnum(bloqueio), TINAME);
    return false;
  }
  if (codigoEmpresa_ != 0 && escrituracao_ != 0 &&
      !eSocialRuv().PegarCFGEmpresa(codigoEmpresa_).GetGerouIniciais(escrituracao_)) {
    mensagem_ = kMsgCargaInicial;
    return false;
  }
  return true;
}

void TnControleMonitorTransmissaoEvento::LerLinha() {
  auto ds = ExecutarSQL(conexao_, TnSqlControleMonitorTransmissaoEventos::PegarSqlLogUtilitario(),
                        {{"CODIGOEMPRESA", codigoEmpresa_},
                         {"ESCRITURACAO", escrituracao_},
                         {"PCODIGOPROCESSO", CodigoUtilitario(utilitario_)}});
  status_ = kStatusAguardando;
  tempoEsperaConfig_ = 0;
  utilitarioParado_ = true;
  utilitarioTravado_ = false;
  execucaoIntermitente_ = false;
  ativo_ = false;
  if (ds->IsEmpty()) return;
  ds->First();
  status_ = InteiroDaLinhaMonitor(*ds, "STATUS");
  tempoEsperaConfig_ = InteiroDaLinhaMonitor(*ds, "TEMPOESPERA");
  const int segundos = InteiroDaLinhaMonitor(*ds, "SEGUNDOS");
  const int minutos = InteiroDaLinhaMonitor(*ds, "MINUTOS");
  utilitarioParado_ = status_ != kStatusExecutando;
  utilitarioTravado_ = minutos >= tempoEsperaConfig_ + kMinutosDesbloqueio;
  execucaoIntermitente_ = tipoExecucao_ == kExecucaoDPLocal && segundos <= kSegundosIntermitencia;
  ativo_ = InteiroDaLinhaMonitor(*ds, "ATIVO") == 1;
}

// Checks 6 to 8 and the start, in one transaction that holds the row's key:
// a second process asking the same row waits for it, then reads the start
// of the first, or fails on the key and is refused as a run in progress.
// When there was no row to hold, the start only inserts: a delete could take
// away a row another process committed meanwhile (PostgreSQL's statements
// each see the latest commits), and the insert fails on the key instead.
bool TnControleMonitorTransmissaoEvento::ReivindicarLinha() {
  const TnParametros chave{{"CODIGOEMPRESA", codigoEmpresa_},
                           {"ESCRITURACAO", escrituracao_},
                           {"CODIGOUTILITARIO", CodigoUtilitario(utilitario_)}};
  bool pode = false;
  try {
    EmTransacao(conexao_, [&] {
      const bool travada =
          ExecutarSQLDireto(conexao_, TnSqlControleMonitorTransmissaoEventos::PegarSqlTravarUtilitario(), chave) > 0;
      LerLinha();
      linhaDeOutraExecucao_ = !utilitarioParado_ && !utilitarioTravado_;
      if (execucaoIntermitente_) {
        mensagem_ = kMsgExecucaoIntermitente;
        return;
      }
      if (!utilitarioParado_ && !utilitarioTravado_) {
        mensagem_ = kMsgExecucaoEmAndamento;
        return;
      }
      mensagem_.clear();
      EscreverLinha(kStatusExecutando, 0, travada);
      pode = true;
    });
  } catch (const std::exception&) {
    // Another process holds the key: its start stands.
    LerLinha();
    if (utilitarioParado_ || utilitarioTravado_) throw;
    linhaDeOutraExecucao_ = true;
    mensagem_ = kMsgExecucaoEmAndamento;
    return false;
  }
  iniciado_ = pode;
  return pode;
}

void TnControleMonitorTransmissaoEvento::IniciarUtilitario() {
  mensagem_.clear();
  Gravar(kStatusExecutando, 0);
  iniciado_ = true;
}

void TnControleMonitorTransmissaoEvento::ConcluirUtilitario() {
  int calc = 0;
  if (utilitario_ == TnUtilitariosTransmissaoEventos::tUtilSaneamentoPreDados) {
    auto ds = ExecutarSQL(conexao_, TnSqlControleMonitorTransmissaoEventos::PegarSqlLogUtilitario(),
                          {{"CODIGOEMPRESA", codigoEmpresa_},
                           {"ESCRITURACAO", escrituracao_},
                           {"PCODIGOPROCESSO", CodigoUtilitario(utilitario_)}});
    if (!ds->IsEmpty()) {
      ds->First();
      calc = NovoTempoEspera(utilitario_, InteiroDaLinhaMonitor(*ds, "MINUTOS"), tempoEsperaConfig_);
    }
  }
  Gravar(kStatusSucesso, calc);
}

void TnControleMonitorTransmissaoEvento::ConcluirUtilitarioComAdvertencia() {
  if (mensagem_ == kMsgExecucaoEmAndamento || linhaDeOutraExecucao_) return;
  Gravar(kStatusAviso, 0);
}

void TnControleMonitorTransmissaoEvento::FinalizarUtilitario() { Gravar(kStatusErros, 0); }

void TnControleMonitorTransmissaoEvento::Gravar(int status, int tempoEsperaCalc) {
  EmTransacao(conexao_, [&] { EscreverLinha(status, tempoEsperaCalc, true); });
}

// Delete (when apagar), insert, the new TEMPOESPERA and the heartbeat of the
// monitor's row, inside the caller's transaction.
void TnControleMonitorTransmissaoEvento::EscreverLinha(int status, int tempoEsperaCalc, bool apagar) {
  const int utilitario = CodigoUtilitario(utilitario_);
  if (apagar)
    ExecutarSQLDireto(conexao_, TnSqlControleMonitorTransmissaoEventos::PegarSqlDeleteUtilitario(),
                      {{"CODIGOEMPRESA", codigoEmpresa_}, {"ESCRITURACAO", escrituracao_}, {"CODIGOUTILITARIO", utilitario}});
  ExecutarSQLDireto(conexao_, TnSqlControleMonitorTransmissaoEventos::PegarSqlInsertUtilitario(),
                    {{"CODIGOEMPRESA", codigoEmpresa_},
                     {"ESCRITURACAO", escrituracao_},
                     {"CODIGOUTILITARIO", utilitario},
                     {"STATUS", status},
                     {"MENSAGEM", mensagem_.substr(0, kTamanhoMensagemLinha)}});
  if (tempoEsperaCalc > 0)
    ExecutarSQLDireto(conexao_, TnSqlControleMonitorTransmissaoEventos::PegarSqlUpdateTempoEsperaUtilitario(),
                      {{"TEMPOESPERA", tempoEsperaCalc}, {"CODIGOUTILITARIO", utilitario}});
  const bool linhaDoMonitor =
      codigoEmpresa_ == 0 && utilitario_ == TnUtilitariosTransmissaoEventos::tUtilMonitorTransmissaoEventos;
  if (!linhaDoMonitor)
    ExecutarSQLDireto(conexao_, TnSqlControleMonitorTransmissaoEventos::PegarSqlUpdateUtilitarioSemaforo(),
                      {{"CODIGOEMPRESA", 0}, {"ESCRITURACAO", 0}, {"CODIGOUTILITARIO", 1}});
}

}  // namespace ostrel
