#include "nRuvDMFuncLocalCtb_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCDSDataInicial_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kClasseLocalCtb = "TnRuvDMFuncLocalCtb";

constexpr TnFatosClasse kFatosFuncLocalCtb{.categoria = menu::kHistoricoLocalContabil,
                                           .caption = "Local",
                                           .ordem = 10,
                                           .tabela = "FUNCLOCALCTB",
                                           .sql = "SELECT T.* FROM FUNCLOCALCTB T ORDER BY T.CODIGOEMPRESA, "
                                                  "T.CODIGOFUNCCONTR, T.DATAOPCAO"};

// The contract's rows, latest first.
constexpr const char* kTextoUltimoLocalCtb =
    "SELECT {LIMIT(0, 1)} L.LOCALCTBRATEIO FROM FUNCLOCALCTB L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "L.CODIGOFUNCCONTR = :CODIGOFUNCCONTR ORDER BY L.DATAOPCAO DESC";

}  // namespace

int RateioDoUltimoLocalCtb(int codigoEmpresa, int codigoFuncContr) {
  auto ultimo = ExecutarSQL(kTextoUltimoLocalCtb,
                            {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOFUNCCONTR", codigoFuncContr}});
  if (ultimo->IsEmpty() || ultimo->Fields(0).EhNulo()) return kRateioFuncionario;
  return ultimo->Fields(0).ComoInteger();
}

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncLocalCtb::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  OcultarContratoDoMestre(*this, campo);
}

void TnRuvDMFuncLocalCtb::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarModoDetalheHistorico(*this, true);
  CriarAcaoImprimir(*this, "nruvRRFuncDefLocalContabil");
}

// As another screen's detail a new row starts on the master's admission.
void TnRuvDMFuncLocalCtb::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntEnter(campo);
  ProporAdmissaoDoMestre(*this, campo, "DATAOPCAO", true);
}

// ---------------------------------------------------------------- automatic values

void TnRuvDMFuncLocalCtb::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// A row the registration wrote becomes typed once it is saved here.
void TnRuvDMFuncLocalCtb::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncLocalCtb::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ProporRateio();
}

// A new row without an apportionment location keeps the contract's.
void TnRuvDMFuncLocalCtb::ProporRateio() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& rateio = ds.FieldByName("LOCALCTBRATEIO");
  if (ds.State() != TnDataSetState::dsInsert || !rateio.EhNulo()) return;
  const TnField &empresa = ds.FieldByName("CODIGOEMPRESA"), &contrato = ds.FieldByName("CODIGOFUNCCONTR");
  const int valor = empresa.EhNulo() || contrato.EhNulo()
                        ? kRateioFuncionario
                        : RateioDoUltimoLocalCtb(empresa.ComoInteger(), contrato.ComoInteger());
  rateio.DefinirValor(static_cast<std::int16_t>(valor));
}

// ---------------------------------------------------------------- deletion

void TnRuvDMFuncLocalCtb::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  ChecarExclusaoDataAdmissaoHistorico(nClientDataSet(), "DATAOPCAO");
}

}  // namespace corvane

namespace nRuvDMFuncLocalCtb_U {
namespace {

void AoIniciar() { corvane::PublicarMetodosHistorico(corvane::kClasseLocalCtb, nullptr); }
void AoFinalizar() { corvane::RemoverMetodosHistorico(corvane::kClasseLocalCtb); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMFuncLocalCtb>(corvane::kFatosFuncLocalCtb));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncLocalCtb_U
