#include "nAuxiliaresRescisao_U.h"

#include <algorithm>

#include "nSQLRescisaoEfeitos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nExameMedicoContrato_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFeriasRescisao_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The examination kind of the dismissal (EXAMEMEDICO.TIPOEXAMEMED).
constexpr int kExameDemissional = 5;
// The holiday-pay items whose presence in the termination's movement closes
// the period the termination falls in.
constexpr const char* kEstruturasFeriasMovimento[] = {"02.07.01.01", "02.07.02.01", "02.07.01.04",
                                                     "02.07.02.04", "02.07.01.05", "02.07.02.05"};
constexpr int kSitQuitadoFaltasRescisao = 8;

TnData DataDe(const TnClientDataSet* ds, std::string_view campo) {
  return ds && !ds->IsEmpty() ? DataOuVazia(ds->FieldByName(campo).Valor()) : TnData();
}

}  // namespace

// ---------------------------------------------------------------- periods against the date

bool TnAuxiliaresRescisao::VerificarRescisaoNoPeriodoAquis() {
  const TnData resc = modulo_.Linha().dataResc;
  return DataDe(curPeriodoAquis.get(), "DATAINICIAL") < resc && DataDe(curPeriodoAquis.get(), "DATAFINAL") >= resc;
}

bool TnAuxiliaresRescisao::VerificarFimPeriodoAquisNoMes() {
  const TnData resc = modulo_.Linha().dataResc;
  const TnData inicio = DataDe(curPeriodoAquis.get(), "DATAINICIAL"), fim = DataDe(curPeriodoAquis.get(), "DATAFINAL");
  if (resc.EhZero() || inicio.EhZero()) return false;
  const TnData mes = resc.InicioDoMes();
  return (fim >= mes && fim < resc) || (inicio < mes && fim >= resc);
}

int TnAuxiliaresRescisao::ModoCalculoFaltas() {
  const std::string v = TnContextoHost::Atual().PegarValorExternalVar("gCalculoFaltas");
  try {
    return v.empty() ? 0 : std::stoi(v);
  } catch (...) {
    return 0;
  }
}

bool TnAuxiliaresRescisao::VerificarCalculoFaltas3() {
  return ModoCalculoFaltas() == 3 && VerificarRescisaoNoPeriodoAquis();
}

bool TnAuxiliaresRescisao::VerificarCalculoFaltas4() { return ModoCalculoFaltas() == 4 && VerificarFimPeriodoAquisNoMes(); }

bool TnAuxiliaresRescisao::VerificarCalculoFaltas5() {
  if (ModoCalculoFaltas() != 5) return false;
  return DataDe(curPeriodoAquis.get(), "DATAINICIAL").Dia() <= 15 ? VerificarRescisaoNoPeriodoAquis()
                                                                  : VerificarFimPeriodoAquisNoMes();
}

bool TnAuxiliaresRescisao::VerificarPeriodoAquisAposRescisao() {
  return DataDe(curPeriodoAquis.get(), "DATAINICIAL") > modulo_.Linha().dataResc;
}

bool TnAuxiliaresRescisao::RescisaoAposPeriodo() { return modulo_.Linha().dataResc > DataDe(curPeriodoAquis.get(), "DATAFINAL"); }

// ---------------------------------------------------------------- cursors

void TnAuxiliaresRescisao::CarregarAfastServMilit(int empresa, int contrato, TnData data) {
  AbrirOuRefrescarSQLNomeado(curAfastServMilit, kSQLAfastamento26, TnParametros{empresa, contrato, TnValor(data)});
}

void TnAuxiliaresRescisao::CarregarImpostoCalculo(int empresa, TnData de, TnData ate, int contrato) {
  AbrirOuRefrescarSQLNomeado(cImpostoCalculo, kSQLImpostoCalculo06,
                             TnParametros{empresa, TnValor(de), TnValor(ate), contrato});
}

void TnAuxiliaresRescisao::CarregarPeriodoAquis(int empresa, int contrato, int situacao) {
  AbrirOuRefrescarSQLNomeado(curPeriodoAquis, kSQLPeriodoAquis06, TnParametros{empresa, contrato, situacao});
  if (curPeriodoAquis) curPeriodoAquis->First();
}

void TnAuxiliaresRescisao::CarregarTipoContrato(int codigoTipoContr) {
  AbrirOuRefrescarSQLNomeado(curTipoContrato, kSQLTipoContratoFerias, TnParametros{codigoTipoContr});
}

void TnAuxiliaresRescisao::CarregarPeriodoAquisUltimo(int empresa, int contrato) {
  AbrirOuRefrescarSQLNomeado(curPeriodoAquisUltimo, kSQLPeriodoAquisUltimo,
                             TnParametros{empresa, contrato, empresa, contrato});
}

TnValor TnAuxiliaresRescisao::ValorUltimo(std::string_view campo) const {
  if (!curPeriodoAquisUltimo || curPeriodoAquisUltimo->IsEmpty()) return {};
  return curPeriodoAquisUltimo->FieldByName(campo).Valor();
}

// ---------------------------------------------------------------- dates and days

TnData TnAuxiliaresRescisao::AtualizarDataLimite(int empresa, int contrato, int diasFaltas, TnData inicioPeriodo) {
  TnRuvUtilFeriasDataLimite calc;
  calc.CodigoEmpresa = empresa;
  calc.CodigoFuncContr = contrato;
  calc.DataInicio = inicioPeriodo;
  calc.DiasFaltas = diasFaltas;
  calc.CalcularDatasPeriodoAquisitivo();
  return calc.DataLimite();
}

TnData TnAuxiliaresRescisao::DataLimitePeriodoInserido(TnData inicio) { return inicio.SomarAnos(2).SomarDias(-31); }

bool TnAuxiliaresRescisao::VerificarPeriodoAquisQuitado(TnData data) {
  const int empresa = modulo_.Linha().empresa, contrato = modulo_.Linha().contrato;
  auto recibos = ExecutarSQL(
      "SELECT P.DATAINICIAL, P.DATAFINAL, R.DIASFERIAS, R.DIASABONO FROM RECIBOFERIAS R JOIN PERIODOAQUIS P ON "
      "P.CODIGOEMPRESA = R.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND P.DATAINICIAL = R.DATAINICIAL "
      "WHERE R.CODIGOEMPRESA = :CodigoEmpresa AND R.CODIGOFUNCCONTR = :CodigoFuncContr AND R.TIPORECIBO IN (1, 2) "
      "AND R.DATAINICIALFERIAS BETWEEN P.DATAINICIAL AND P.DATAFINAL AND P.SITPERIODO = 1 AND P.DATAINICIAL >= "
      ":Data ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, P.DATAINICIAL, R.DATAINICIALFERIAS",
      {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}, {"Data", data}}, 1);
  if (recibos->IsEmpty()) return false;
  const payroll::TnDiasPeriodoAquis dias = payroll::CalcularDiasPeriodoAquisAberto(
      empresa, contrato, DataOuVazia(recibos->Valor(0)), DataOuVazia(recibos->Valor(1)),
      recibos->Valor(2).ComoDecimal(2), recibos->Valor(3).ComoDecimal(2), false);
  return dias.diasSaldo.Sinal() <= 0;
}

int TnAuxiliaresRescisao::CalcularDiasFeriasDobro(TnData a, TnData b, int dias, int diasExtras) {
  const TnValor opcao = PegarValorCampo("OPCAOSISTEMA", "FORMACALCMULTADOBROFERIASRESC");
  const int modo = opcao.EhNulo() || opcao.ComoString().empty() ? 1 : InteiroOuZero(opcao);
  if (modo == 2) a = a.SomarDias(diasExtras);
  const TnData g = a.SomarDias(dias);
  const int entre = g.Dias() - b.Dias();
  if (g <= b) return 0;
  if (modo == 1 || ((modo == 0 || modo == 2) && a >= b)) return std::min(entre, dias);
  return 0;
}

int TnAuxiliaresRescisao::PegarDiasFimContratoAntecipado(int dias) {
  const TnValoresRescisao linha = modulo_.Linha();
  auto flag = [&](const char* coluna) {
    return InteiroOuZero(PegarValorCampo("CAUSADEMISSAO", coluna, "CODIGOCAUSA = :C", {{"C", linha.codigoCausa}}));
  };
  const int funcionario = flag("FIMCONTRANTECFUNC1"), empregador = flag("FIMCONTRANTECEMP1");
  const int u = InteiroOuZero(modulo_.ValorSindicato("RESCISAOFIMANTECIPADO"));
  if (dias > 0 && linha.avisoPrevio == 3 && (u == 1 || u == 2) && empregador == 1) return dias;
  if ((u == 1 || u == 3) && funcionario == 1) return dias;
  return 0;
}

// ---------------------------------------------------------------- receipts and examination

void TnAuxiliaresRescisao::AjustarRecibosFeriasRescisao(int empresa, int contrato, int /*sequencia*/, TnData rescisao,
                                                   TnData projetada) {
  std::vector<int> eventos;
  for (const char* estrutura : kEstruturasFeriasMovimento)
    if (const int e = payroll::EventoDaEstrutura(estrutura); e > 0) eventos.push_back(e);
  const auto itens = payroll::PegarEvFixVarParaMovimRescisao(empresa, contrato, rescisao);
  const bool temFerias = std::any_of(itens.begin(), itens.end(), [&](const payroll::TnEventoMovimRescisao& i) {
    return std::find(eventos.begin(), eventos.end(), i.evento) != eventos.end();
  });
  if (!temFerias) return;
  const TnData mes = rescisao.InicioDoMes();
  auto periodo = ExecutarSQL(
      "SELECT P.DATAINICIAL, P.DATAFINAL FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :C "
      "AND P.SITPERIODO = 4 AND P.DATAINICIAL <= :R AND P.DATAFINAL >= :R2 AND EXISTS (SELECT 1 FROM RECIBOFERIAS F "
      "WHERE F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND F.DATAINICIAL = "
      "P.DATAINICIAL AND F.DATAINICIALFERIAS >= :M) ORDER BY P.DATAINICIAL",
      {{"E", empresa}, {"C", contrato}, {"R", rescisao}, {"R2", rescisao}, {"M", mes}}, 1);
  if (periodo->IsEmpty()) return;
  const TnData inicio = DataOuVazia(periodo->Valor(0));
  TnData fim = DataOuVazia(periodo->Valor(1));
  if (!projetada.EhZero() && fim > projetada) fim = projetada;
  const TnData limite = AtualizarDataLimite(empresa, contrato, 0, inicio);
  TnDMConexao& con = modulo_.Contexto().Conexao();
  ExecutarSQLDireto(con, kSQLPeriodoAquisUpd4Ferias,
                    TnParametros{TnValor(kSitQuitadoFaltasRescisao), TnValor(fim), TnValor(limite),
                                 TnValor(std::max(modulo_.Contexto().CodigoUsuario(), 0)), TnValor(TnDataHora::Agora()),
                                 TnValor(1), TnValor(empresa), TnValor(contrato), TnValor(inicio)});
  ExecutarSQLDireto(con,
                    "UPDATE RECIBOFERIAS SET TIPORECIBO = 5, DATAINICIALFERIAS = :F1, DATAFINALFERIAS = :F2 WHERE "
                    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND TIPORECIBO = 4 AND DATAINICIALFERIAS >= :M AND "
                    "EXISTS (SELECT 1 FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = RECIBOFERIAS.CODIGOEMPRESA AND "
                    "P.CODIGOFUNCCONTR = RECIBOFERIAS.CODIGOFUNCCONTR AND P.DATAINICIAL <= :R AND P.DATAFINAL >= :R2)",
                    {{"F1", fim}, {"F2", fim}, {"E", empresa}, {"C", contrato}, {"M", mes}, {"R", rescisao},
                     {"R2", rescisao}});
}

void TnAuxiliaresRescisao::RemoverExameDemissional(TnDelta& delta, TnUpdateKind kind) {
  if (kind == TnUpdateKind::ukInsert || modulo_.FSimulado != 0) return;
  const TnValoresRescisao v = TnRuvDMRescisao::ValoresDoDelta(delta, kind == TnUpdateKind::ukModify);
  if (v.tipoRescisao != 1 || v.dataResc.EhZero()) return;
  RemoverExameMedicoPorDataETipo(modulo_.Contexto().Conexao(), v.empresa, v.contrato, v.dataResc, kExameDemissional);
}

// ---------------------------------------------------------------- filters

void TnAuxiliaresRescisao::AdicionarFuncionariosOrigem(const std::string& funcionarios, bool origemColetivo) {
  funcionariosOrigem_ = funcionarios;
  origemColetivo_ = origemColetivo;
}

std::string TnAuxiliaresRescisao::PegarFiltroFuncionarios() {
  if (origemColetivo_ && !funcionariosOrigem_.empty()) return funcionariosOrigem_;
  return modulo_.Texto("CODIGOFUNCCONTR");
}

std::string TnAuxiliaresRescisao::PegarSQLAfastServMilitar() const {
  return corvane::PegarSQLAfastServMilitar(modulo_.Contexto().Conexao().PegarTipoCon());
}

}  // namespace corvane
