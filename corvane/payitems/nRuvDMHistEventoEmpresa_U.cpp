#include "nRuvDMHistEventoEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosHistEventoEmpresa{
    .categoria = menu::kHistoricoEventosFixos,
    .caption = kCaptionHistEventoEmpresa,
    .ordem = 20,
    .tabela = "HISTEVENTOEMPRESA",
    .sql = "SELECT T.* FROM HISTEVENTOEMPRESA T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ"};

constexpr TnFatosClasse kFatosConsultaHistEventoEmpresa = ConsultaDe(
    kFatosHistEventoEmpresa,
    {.categoria = menu::kConsultaHistoricoEventoFixo,
     .caption = kCaptionConsultaHistEventoEmpresa,
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado});

constexpr const char* kVerificaSelecaoHistEventoEmpresa = "CodigoEmpresa;CodigoPerCalculo";

}  // namespace

// ---------------------------------------------------------------- selection

std::string TnRuvDMHistEventoEmpresa::PegarVerificaSelecao() const { return kVerificaSelecaoHistEventoEmpresa; }

int TnRuvDMHistEventoEmpresa::Periodo() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* f = ds.FindField("CODIGOPERCALCULO");
  const bool temLinha = ds.Active() && (!ds.IsEmpty() || ds.State() == TnDataSetState::dsInsert);
  if (temLinha && f && !f->EhNulo()) return f->ComoInteger();
  return InteiroPublicado("gCodigoPerCalculo");
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMHistEventoEmpresa::DataModuleDestroy() {
  regras_.LiberarCursores();
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMHistEventoEmpresa::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  regras_.LerChaves();
}

void TnRuvDMHistEventoEmpresa::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  Horas().Ligar();
}

// ---------------------------------------------------------------- typing

// The company has no teachers' class types: the column stays hidden whatever
// the switch says.
void TnRuvDMHistEventoEmpresa::MostrarColunasDoRateio(const TnField* campo) {
  regras_.MostrarColunasDoRateio(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOPROFTIPOAULA")) EdVisibleField("CODIGOPROFTIPOAULA", false);
}

void TnRuvDMHistEventoEmpresa::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  MostrarColunasDoRateio(campo);
  if (campo && !IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO")) return;
  regras_.ConfigurarEntradaDoEvento(true, false);
  regras_.ProporRateioDaEmpresa(DataPublicada("gDataIniCalc"), DataPublicada("gDataFinCalc"));
}

void TnRuvDMHistEventoEmpresa::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  regras_.AbrirEntradaNova();
}

void TnRuvDMHistEventoEmpresa::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  regras_.FiltrarLookup(campo, filtro);
}

void TnRuvDMHistEventoEmpresa::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    regras_.ChecarEventoInterno();
    ChecarConfigurarCampo(campo);
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) {
    ChecarConfigurarCampo(campo);
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMHistEventoEmpresa::ValidarDado() {
  regras_.AbrirEntradaNova();
  TnDMClientDataSet::ValidarDado();
  if (!Importacao() && !SemForm() && nClientDataSet().State() == TnDataSetState::dsInsert) regras_.ChecarAcaoUsuario();
  regras_.ChecarRateadoValorZero();
  regras_.ChecarCentroCustoAnalitico();
  regras_.ChecarCentroCustoEOutraEmpresa();
  ChecarTipoOutraEmpresa(Contexto().Conexao(), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
  // The company's own limit (contract 0); a declined question ends the save
  // silently, the row still in edit.
  if (!regras_.HoraExtraDentroDoLimite(Periodo())) Abort();
  regras_.ChecarEventoInativo();
  ChecarEventoNoPeriodo();
  ChecarRubricaESocial();
}

void TnRuvDMHistEventoEmpresa::ChecarEventoNoPeriodo() {
  if (PegarTemRegistro("HISTEVENTOEMPRESA", "CODIGOEVENTO",
                       "CODIGOEMPRESA = :E AND CODIGOEVENTO = :V AND CODIGOPERCALCULO = :P AND SEQ <> :S",
                       {{"E", Inteiro("CODIGOEMPRESA")},
                        {"V", Inteiro("CODIGOEVENTO")},
                        {"P", Periodo()},
                        {"S", Inteiro("SEQ")}}))
    throw EnField("CODIGOEVENTO", kMsgEventoJaNoPeriodo);
}

void TnRuvDMHistEventoEmpresa::ChecarRubricaESocial() { regras_.ChecarRubricaESocialNoPeriodo(Periodo()); }

// ---------------------------------------------------------------- lookup twin

void TnRuvDCHistEventoEmpresa::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  for (const char* nome : {"CODIGOEMPRESA", "CODIGOPERCALCULO"})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) EdVisibleField(nome, true);
}

}  // namespace corvane

namespace nRuvDMHistEventoEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMHistEventoEmpresa>(corvane::kFatosHistEventoEmpresa),
    fw::Classe<corvane::TnRuvDCHistEventoEmpresa>(corvane::kFatosConsultaHistEventoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMHistEventoEmpresa_U
