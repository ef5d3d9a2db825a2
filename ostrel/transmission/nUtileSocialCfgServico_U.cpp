#include "nUtileSocialCfgServico_U.h"

#include <cstdlib>
#include <mutex>

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr std::size_t kTamanhoLinhaDetalhe = 500;

std::mutex& TravaOuvinteLogMonitor() {
  static std::mutex trava;
  return trava;
}
std::function<void(const std::string&)>& OuvinteLogMonitor() {
  static std::function<void(const std::string&)> ouvinte;
  return ouvinte;
}

// The instance the context keeps (TnSingleton makes it with the context's connection).
struct TnGuardaCfgServico {
  std::shared_ptr<TnUtileSocialCfgServico> instancia;
};

int InteiroCfgServico(TnClientDataSet& ds, const char* campo, int padrao) {
  const TnValor v = ds.FieldByName(campo).Valor();
  if (v.EhNulo()) return padrao;
  try {
    return std::stoi(v.ComoString());
  } catch (const std::exception&) {
    return padrao;
  }
}

// The age condition of the clean-up.
std::string CondicaoIdadeLog(int tipoCon) {
  return tipoCon == kTipoConPostgreSQL ? "(NOW() - DATAHORA) >= (:DIAS * INTERVAL '1 DAY')"
                                       : "{TIMESTAMPDIFF(DAY, DATAHORA, {NOW()})} > :DIAS";
}

}  // namespace

std::string TnSqleSocialCfgServico::PegarSqleSocialCfgServico() {
  return "SELECT CFG.ATIVO      , CFG.TIPOEXECUCAO      , CFG.NUMEROTHREADS      , CFG.GRAVARLOGDETALHE   "
         "FROM ESOCIALCFGSERVICO CFG  WHERE CFG.CODIGOESOCIALCFGSERVICO = :CODIGOESOCIALCFGSERVICO ";
}

std::string TnSqleSocialCfgServico::PegarSqlAtivarServico() { return "UPDATE ESOCIALCFGSERVICO SET ATIVO = '1'"; }

std::string TnSqleSocialCfgServico::PegarSqlPararServico() { return "UPDATE ESOCIALCFGSERVICO SET ATIVO = '0'"; }

std::string TnSqleSocialCfgServico::PegarSqlInsertLogDet() {
  return "INSERT INTO LOGMONITORTRANSMISSAOEVEDET (CODIGOEMPRESA, ESCRITURACAO, CODIGOUTILITARIO, SEQ, DATAHORA, "
         "MENSAGEM) VALUES (:CODIGOEMPRESA, :ESCRITURACAO, :CODIGOUTILITARIO, :SEQ, {NOW()}, :MENSAGEM)";
}

std::string TnSqleSocialCfgServico::PegarSqlDeleteLog(int tipoCon) {
  return "DELETE FROM LOGMONITORTRANSMISSAOEVENTO  WHERE " + CondicaoIdadeLog(tipoCon) +
         " AND NOT (STATUS = 1 AND {TIMESTAMPDIFF(MINUTE, DATAHORA, {NOW()})} < 5 + COALESCE((SELECT "
         "UTI.TEMPOESPERA FROM UTILITARIOTRANSMISSAOEVENTO UTI WHERE UTI.CODIGOUTILITARIO = "
         "LOGMONITORTRANSMISSAOEVENTO.CODIGOUTILITARIO), 0))";
}

std::string TnSqleSocialCfgServico::PegarSqlDeleteLogDet(int tipoCon) {
  return "DELETE FROM LOGMONITORTRANSMISSAOEVEDET  WHERE " + CondicaoIdadeLog(tipoCon);
}

int RetencaoLogMonitorDias() {
  const char* v = std::getenv("TAVIREL_MONITOR_RETENCAO_DIAS");
  if (!v || !*v) return kRetencaoLogMonitorDias;
  try {
    const int dias = std::stoi(v);
    return dias > 0 ? dias : kRetencaoLogMonitorDias;
  } catch (const std::exception&) {
    return kRetencaoLogMonitorDias;
  }
}

void DefinirOuvinteLogMonitor(std::function<void(const std::string&)> ouvinte) {
  std::lock_guard<std::mutex> trava(TravaOuvinteLogMonitor());
  OuvinteLogMonitor() = std::move(ouvinte);
}

TnUtileSocialCfgServico::TnUtileSocialCfgServico(TnDMConexao& conexao) : conexao_(conexao) { Ler(); }

TnUtileSocialCfgServico::~TnUtileSocialCfgServico() = default;

std::shared_ptr<TnUtileSocialCfgServico> TnUtileSocialCfgServico::GetInstance() {
  TnContextoHost& contexto = TnContextoHost::Atual();
  TnGuardaCfgServico& guarda = contexto.Servico<TnGuardaCfgServico>();
  if (!guarda.instancia) guarda.instancia = std::make_shared<TnUtileSocialCfgServico>(contexto.Conexao());
  return guarda.instancia;
}

void TnUtileSocialCfgServico::ReleaseInstance() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  if (!contexto) return;
  if (TnGuardaCfgServico* guarda = contexto->ServicoSeExiste<TnGuardaCfgServico>()) guarda->instancia.reset();
}

void TnUtileSocialCfgServico::Ler() {
  auto ds = ExecutarSQL(conexao_, TnSqleSocialCfgServico::PegarSqleSocialCfgServico(),
                        {{"CODIGOESOCIALCFGSERVICO", 1}});
  ativo_ = false;
  tipoExecucao_ = 0;
  numeroThreads_ = 1;
  gravarLogDetalhe_ = false;
  if (ds->IsEmpty()) return;
  ds->First();
  ativo_ = InteiroCfgServico(*ds, "ATIVO", 0) == 1;
  tipoExecucao_ = InteiroCfgServico(*ds, "TIPOEXECUCAO", 0);
  numeroThreads_ = InteiroCfgServico(*ds, "NUMEROTHREADS", 1);
  gravarLogDetalhe_ = InteiroCfgServico(*ds, "GRAVARLOGDETALHE", 0) == 1;
}

bool TnUtileSocialCfgServico::Ativo() {
  Ler();
  return ativo_;
}

void TnUtileSocialCfgServico::GravarLog(int codigoEmpresa, int escrituracao, int utilitario, const std::string& texto) {
  {
    std::lock_guard<std::mutex> trava(TravaOuvinteLogMonitor());
    if (OuvinteLogMonitor()) OuvinteLogMonitor()(texto);
  }
  if (!gravarLogDetalhe_) return;
  EmTransacao(conexao_, [&] {
    const int proximo = static_cast<int>(PegarProximaSequence(conexao_, "GEN_LOGMONITORTRANSMISSAOEVE"));
    ExecutarSQLDireto(conexao_, TnSqleSocialCfgServico::PegarSqlInsertLogDet(),
                      {{"CODIGOEMPRESA", codigoEmpresa},
                       {"ESCRITURACAO", escrituracao},
                       {"CODIGOUTILITARIO", utilitario},
                       {"SEQ", proximo},
                       {"MENSAGEM", texto.substr(0, kTamanhoLinhaDetalhe)}});
  });
}

void TnUtileSocialCfgServico::LimparLog() {
  const int tipoCon = conexao_.PegarTipoCon();
  const int dias = RetencaoLogMonitorDias();
  EmTransacao(conexao_, [&] {
    ExecutarSQLDireto(conexao_, TnSqleSocialCfgServico::PegarSqlDeleteLog(tipoCon), {{"DIAS", dias}});
    ExecutarSQLDireto(conexao_, TnSqleSocialCfgServico::PegarSqlDeleteLogDet(tipoCon), {{"DIAS", dias}});
  });
}

}  // namespace ostrel
