#include "nRuvDMHistEventoFixo_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "nRuvDMEventoFixo_U.h"  // kMsgEventoFerias
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"
#include "platform/payroll/rules/nRuvUtilEventoCodBenef_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosHistEventoFixo{
    .categoria = menu::kHistoricoEventosFixos,
    .caption = kCaptionHistEventoFixo,
    .ordem = 10,
    .tabela = "HISTEVENTOFIXO",
    .sql = "SELECT T.* FROM HISTEVENTOFIXO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.CODIGOFUNCCONTR"};

constexpr TnFatosClasse kFatosConsultaHistEventoFixo = ConsultaDe(
    kFatosHistEventoFixo,
    {.categoria = menu::kConsultaHistoricoEventoFixo,
     .caption = kCaptionConsultaHistEventoFixo,
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado});

constexpr const char* kVerificaSelecaoHistEventoFixo = "CodigoEmpresa;CodigoPerCalculo";

}  // namespace

// ---------------------------------------------------------------- selection

std::string TnRuvDMHistEventoFixo::PegarVerificaSelecao() const { return kVerificaSelecaoHistEventoFixo; }

int TnRuvDMHistEventoFixo::Periodo() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* f = ds.FindField("CODIGOPERCALCULO");
  const bool temLinha = ds.Active() && (!ds.IsEmpty() || ds.State() == TnDataSetState::dsInsert);
  if (temLinha && f && !f->EhNulo()) return f->ComoInteger();
  return InteiroPublicado("gCodigoPerCalculo");
}

// ---------------------------------------------------------------- life cycle

// The beneficiary service is released, with the cached cursors, by the rules.

void TnRuvDMHistEventoFixo::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  TnSingleton<TnRuvUtilEventoCodBenef>::GetInstance()->CarregarEventos();
}

void TnRuvDMHistEventoFixo::DataModuleDestroy() {
  regras_.AoDestruir();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

// The switches hold until the next configuration; where a row came from is
// this database's own, never a file's.
void TnRuvDMHistEventoFixo::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  regras_.LerChaves();
  GetDefinicao("ORIGEMDADO").SetNaoImportar(true);
}

void TnRuvDMHistEventoFixo::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  Horas().Ligar();
}

// ---------------------------------------------------------------- typing

void TnRuvDMHistEventoFixo::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  regras_.ConfigurarCampo(campo, true);
}

void TnRuvDMHistEventoFixo::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  regras_.ConfigurarOrigemDado(campo);
}

void TnRuvDMHistEventoFixo::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  regras_.AbrirEntradaNova();
}

// The pay-item lookup offers the company's user items; the other-company
// lookup leaves out the labour-hire companies.
void TnRuvDMHistEventoFixo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  regras_.FiltrarLookup(campo, filtro);
}

void TnRuvDMHistEventoFixo::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    regras_.ChecarEventoInterno();
    ChecarConfigurarCampo(campo);
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR") || IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) {
    ChecarConfigurarCampo(campo);
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMHistEventoFixo::ValidarDado() {
  ChecarRubricaESocial();
  regras_.AbrirEntradaNova();
  TnDMClientDataSetRescisao::ValidarDado();
  const bool naTela = !SemForm();
  if (!Importacao() && naTela && nClientDataSet().State() == TnDataSetState::dsInsert) {
    regras_.ChecarAcaoUsuario();
    ChecarDuplicidade();
  }
  // What an import or another module writes is taken as it comes.
  if (Importacao() || !naTela) return;
  regras_.ChecarRateadoValorZero();
  regras_.ChecarCentroCustoAnalitico();
  regras_.ChecarCentroCustoEOutraEmpresa();
  ChecarTipoOutraEmpresa(Contexto().Conexao(), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
  ChecarTipoAula();
  ChecarEstruturaFerias();
  regras_.ArredondarReferencia();
  regras_.ChecarContratoTipoAula();
  // The law's limit holds whoever types the hours; a declined question ends
  // the save silently, the row still in edit.
  if (!regras_.HoraExtraDentroDoLimite(Periodo())) Abort();
  regras_.ChecarEventoInativo();
  regras_.ChecarLimiteInclusao();
}

void TnRuvDMHistEventoFixo::ChecarRubricaESocial() { regras_.ChecarRubricaESocialNoPeriodo(Periodo()); }

// A recurring entry is in every period's history: only a row of the same
// period counts as the same entry.
void TnRuvDMHistEventoFixo::ChecarDuplicidade() {
  regras_.ChecarDuplicidade("HISTEVENTOFIXO",
                            "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
                            "CODIGOEVENTO = :V AND SEQ <> :S",
                            {{"E", Inteiro("CODIGOEMPRESA")},
                             {"P", Periodo()},
                             {"C", Inteiro("CODIGOFUNCCONTR")},
                             {"V", Inteiro("CODIGOEVENTO")},
                             {"S", Inteiro("SEQ")}});
}

// With teachers' calculation: the class type of an active teacher contract,
// and the structures a contract closed by hand takes.
void TnRuvDMHistEventoFixo::ChecarTipoAula() {
  if (!regras_.Chaves().utilCalcProf) return;
  regras_.ChecarTipoAulaObrigatorio(DataPublicada("gCompetCalculo"));
  regras_.ChecarContratoBaixado();
}

void TnRuvDMHistEventoFixo::ChecarEstruturaFerias() {
  if (regras_.CodigoEstrutura().starts_with("03")) throw std::runtime_error(kMsgEventoFerias);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCHistEventoFixo::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  for (const char* nome : {"CODIGOEMPRESA", "CODIGOPERCALCULO", "ORIGEMDADO"})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) EdVisibleField(nome, true);
}

}  // namespace corvane

namespace nRuvDMHistEventoFixo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMHistEventoFixo>(corvane::kFatosHistEventoFixo),
                                   fw::Classe<corvane::TnRuvDCHistEventoFixo>(corvane::kFatosConsultaHistEventoFixo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMHistEventoFixo_U
