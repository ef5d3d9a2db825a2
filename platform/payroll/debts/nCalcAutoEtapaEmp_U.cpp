#include "nCalcAutoEtapaEmp_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {

using namespace fw;

namespace {

// The rows of one company of a run, in the order they were recorded.
constexpr const char* kSQLUltimaSeq =
    "SELECT MAX(SEQ) FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = :C AND CODIGOEMPRESA = :E";
constexpr const char* kSQLUltimoStatus =
    "SELECT STATUS FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = :C AND CODIGOEMPRESA = :E AND SEQ = "
    "(SELECT MAX(SEQ) FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = :C AND CODIGOEMPRESA = :E)";
// A failure of the step after the step's latest start.
constexpr const char* kSQLFalhaEtapa =
    "SELECT COUNT(*) FROM CALCAUTOETAPAEMP F WHERE F.CODIGOCONFIG = :C AND F.CODIGOEMPRESA = :E AND F.ETAPA = :T "
    "AND F.STATUS = :R AND F.SEQ > COALESCE((SELECT MAX(I.SEQ) FROM CALCAUTOETAPAEMP I WHERE I.CODIGOCONFIG = :C "
    "AND I.CODIGOEMPRESA = :E AND I.ETAPA = :T AND I.STATUS = :P), 0)";
constexpr const char* kSQLInserirEtapa =
    "INSERT INTO CALCAUTOETAPAEMP (CODIGOCONFIG, CODIGOEMPRESA, SEQ, STATUS, ETAPA, DATAHORA) "
    "VALUES (:C, :E, :S, :ST, :T, :D)";
constexpr const char* kSQLInserirMensagem =
    "INSERT INTO CALCAUTOETAPAEMPMENSAGEM (CODIGOCONFIG, CODIGOEMPRESA, SEQ, SEQMENSAGEM, MENSAGEM) "
    "VALUES (:C, :E, :S, 1, :M)";
constexpr std::size_t kTamanhoMensagem = 500;

}  // namespace

TnDMConexao& TnRuvCalcAutoEtapaEmp::Conexao() const { return TnContextoHost::Atual().Conexao(); }

bool TnRuvCalcAutoEtapaEmp::PodeIrProximaEtapaCalcAuto(int empresa, int etapa) const {
  (void)etapa;
  if (!EhCalcAuto()) return true;
  const std::vector<int> empresas = run_->Empresas();
  if (std::find(empresas.begin(), empresas.end(), empresa) == empresas.end()) return false;
  auto ds = Conexao().Abrir(kSQLUltimoStatus, {{"C", run_->CodigoConfig()}, {"E", empresa}});
  return ds->IsEmpty() || ds->Fields(0).ComoString() != std::to_string(kStatusEtapaRejeitado);
}

void TnRuvCalcAutoEtapaEmp::AtualizarStatusEtapaConfig(int empresa, int etapa, int status, const std::string& texto) {
  if (!EhCalcAuto()) return;
  TnDMConexao& conexao = Conexao();
  const int config = run_->CodigoConfig();
  auto ultima = conexao.Abrir(kSQLUltimaSeq, {{"C", config}, {"E", empresa}});
  const int seq = (ultima->IsEmpty() || ultima->Fields(0).EhNulo() ? 0 : ultima->Fields(0).ComoInteger()) + 1;
  conexao.Executar(kSQLInserirEtapa, {{"C", config},
                                      {"E", empresa},
                                      {"S", seq},
                                      {"ST", std::to_string(status)},
                                      {"T", std::to_string(etapa)},
                                      {"D", TnDataHora::Agora()}});
  if (!texto.empty())
    conexao.Executar(kSQLInserirMensagem,
                     {{"C", config}, {"E", empresa}, {"S", seq}, {"M", texto.substr(0, kTamanhoMensagem)}});
}

void TnRuvCalcAutoEtapaEmp::AtualizarStatusEtapaConfigTodasEmp(int etapa, int status, const std::string& texto) {
  if (!EhCalcAuto()) return;
  for (int empresa : run_->Empresas()) AtualizarStatusEtapaConfig(empresa, etapa, status, texto);
}

bool TnRuvCalcAutoEtapaEmp::ComRestricao(int empresa, int etapa) const {
  auto ds = Conexao().Abrir(kSQLFalhaEtapa, {{"C", run_->CodigoConfig()},
                                             {"E", empresa},
                                             {"T", std::to_string(etapa)},
                                             {"R", std::to_string(kStatusEtapaRejeitado)},
                                             {"P", std::to_string(kStatusEtapaProcessando)}});
  return !ds->IsEmpty() && ds->Fields(0).ComoInteger() > 0;
}

void TnRuvCalcAutoEtapaEmp::AtualizarStatusEtapaConfigEmpresasSemRestricoes(int etapa, int status) {
  if (!EhCalcAuto()) return;
  for (int empresa : run_->Empresas())
    if (!ComRestricao(empresa, etapa)) AtualizarStatusEtapaConfig(empresa, etapa, status, {});
}

TnRuvCalcAutoEtapaEmp& ControleCalcAutoEtapaEmp(TnContextoHost& contexto) {
  return contexto.Servico<TnRuvCalcAutoEtapaEmp>();
}

TnRuvCalcAutoEtapaEmp& ControleCalcAutoEtapaEmp() { return ControleCalcAutoEtapaEmp(TnContextoHost::Atual()); }

}  // namespace payroll
