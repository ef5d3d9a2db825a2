#include "nRuvDMSindicato_U.h"

#include <cstdio>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvAcoesCadastro_U.h"
#include "nRuvUtilCadastro_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {
constexpr const char* kMascaraEntidade12 = "999.999.99999.9";
constexpr const char* kMascaraEntidade15 = "999.999.999.99999.9";
}  // namespace

TnCodigoEntidade FormatarCodigoEntidade(std::string_view texto) {
  const std::string digitos = SomenteDigitos(ApararEspacos(texto));
  if (digitos.empty()) return {true, std::string(texto)};
  if (digitos.size() != 12 && digitos.size() != 15) return {false, std::string(texto)};
  return {true, FormatarConteudoMascara(digitos, digitos.size() > 14 ? kMascaraEntidade15 : kMascaraEntidade12)};
}

std::string TituloAbaSindicato(int indice) {
  char sufixo[16];
  std::snprintf(sufixo, sizeof sufixo, " ( &%d )", indice);
  return kAbasSindicato[indice].caption + std::string(sufixo);
}

void ExcluirDadosDoSindicato(const TnValor& codigoSind) {
  const auto dicionario = TnDicionario::Instancia();
  for (const char* tabela : kTabelasDoSindicato)
    if (dicionario->Tabela(tabela))
      ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOSIND = :CODIGOSIND",
                        {{"CODIGOSIND", codigoSind}});
}

void FiltrarSindicatoDaEmpresa(const TnField& campo, std::string& filtro) {
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSIND")) filtro = TnSindicatoEmpresa().PegarFiltro(filtro);
}

TnAction& CriarBotaoDuplicarTabela(TnDMClientDataSet& dm, std::string processo,
                                   std::function<std::vector<std::pair<std::string, TnValor>>()> parametros) {
  TnAction& acao = CriarToolButton(
      dm.ActionsDataSet(), "DuplicarTabela", "Duplicar Tabela",
      {.imageIndex = 124, .shortCut = "F9", .onExecute = [&dm, processo, parametros](TnAction&) {
         TnInstanciasDM& instancias = InstanciasDM(dm.Contexto());
         TnDM& dp = instancias.CriarDM(processo);
         try {
           if (auto* p = dynamic_cast<TnDMPowerParam*>(&dp)) {
             for (const auto& [alias, valor] : parametros()) p->Param(alias).SetValor(valor);
             p->Params().DisplayParamsLoad();
           }
           instancias.ShowForm(processo, "modal");
         } catch (...) {
           instancias.DestruirDM(&dp);
           throw;
         }
         instancias.DestruirDM(&dp);
         dm.Refresh();
       }});
  acao.SetEnabled(nFindClass(processo) != nullptr);
  return acao;
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindicato{.categoria = menu::kSindicatos,
                                        .caption = "Sindicatos",
                                        .ordem = 10,
                                        .tabela = "SINDICATO",
                                        .sql = "SELECT T.* FROM SINDICATO T ORDER BY T.CODIGOSIND"};
constexpr TnFatosClasse kFatosConsultaSindicato = ConsultaDe(kFatosSindicato);
constexpr TnFatosClasse kFatosSindicatoEmpresa{
    .categoria = menu::kEspecificosEmpresa,
    .caption = "Sindicato por Empresa",
    .ordem = 110,
    .tabela = "SINDICATOEMPRESA",
    .sql = "SELECT T.* FROM SINDICATOEMPRESA T ORDER BY T.CODIGOSIND"};
constexpr TnFatosClasse kFatosConsultaSindicatoEmpresa = ConsultaListadaDaCopia(kFatosSindicatoEmpresa);
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMSindicato::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  DeclararAbas();
}

// The tabs of the form, in order; one whose class is not registered here is
// left out. The desktop's six contribution tabs are one class told apart by
// the tab index as suffix.
void TnRuvDMSindicato::DeclararAbas() {
  const bool cloud = EhCloud() || Cloud();
  for (int i = 0; i < static_cast<int>(std::size(kAbasSindicato)); ++i) {
    const TnAbaSindicato& aba = kAbasSindicato[i];
    const char* classe = cloud ? aba.classeCloud : aba.classeDesktop;
    if (!nFindClass(classe)) continue;
    AddInfoDetalhe({classe, "CODIGOSIND", "CODIGOSIND", cloud ? "" : std::to_string(i),
                    cloud ? aba.caption : TituloAbaSindicato(i)});
  }
}

void TnRuvDMSindicato::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  if (TnField* patronal = nClientDataSet().FindField("PATRONAL")) ChecarConfigurarCampo(*patronal);
}

void TnRuvDMSindicato::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "PATRONAL")) ConfigurarPatronal();
}

bool TnRuvDMSindicato::Patronal() const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* patronal = ds.FindField("PATRONAL");
  const bool temLinha = ds.Active() && (ds.State() == TnDataSetState::dsInsert || !ds.IsEmpty());
  return patronal && temLinha && patronal->ComoString() == "1";
}

// An employer union has no tabs, and the fields after PATRONAL are for
// labour unions only.
void TnRuvDMSindicato::ConfigurarPatronal() {
  TnClientDataSet& ds = nClientDataSet();
  const bool sindicatoLaboral = !Patronal();
  bool depois = false;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const std::string& nome = ds.Fields(i).Nome();
    if (depois) EdEnabledField(nome, sindicatoLaboral);
    if (IguaisSemCaixa(nome, "PATRONAL")) depois = true;
  }
}

bool TnRuvDMSindicato::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (!(EhCloud() || Cloud()) && Patronal()) return false;
  return TnDMClientDataSet::DetalheVisivel(info);
}

// Each row shows its own kind of union.
void TnRuvDMSindicato::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarPatronal();
}

void TnRuvDMSindicato::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "PATRONAL")) ChecarConfigurarCampo(campo);
}

void TnRuvDMSindicato::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOENTID")) AjustarCodigoEntidade();
  if (IguaisSemCaixa(campo.Nome(), "INSCRFEDERAL")) {
    ChecarCNPJ(true);
    FormatarCNPJ();
  }
}

void TnRuvDMSindicato::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOENTID")) AjustarCodigoEntidade();
  if (!campo || IguaisSemCaixa(campo->Nome(), "INSCRFEDERAL")) FormatarCNPJ();
  if (!campo) TneSocialUtil::GravarTipoAlteracaoEsocialCadastral(Sufixo(), nClientDataSet());
}

// The entity code may stay empty; otherwise it has 12 or 15 digits, kept in
// the mask of its length.
void TnRuvDMSindicato::AjustarCodigoEntidade() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& campo = ds.FieldByName("CODIGOENTID");
  if (campo.EhNulo()) return;
  const TnCodigoEntidade codigo = FormatarCodigoEntidade(campo.ComoString());
  if (!codigo.valido) throw EnField("CODIGOENTID", kMsgCodigoEntidadeInvalido);
  if (codigo.texto != campo.ComoString()) campo.DefinirValor(codigo.texto);
}

void TnRuvDMSindicato::FormatarCNPJ() { FormatarCampoCNPJ(nClientDataSet(), "INSCRFEDERAL"); }

void TnRuvDMSindicato::ChecarCNPJ(bool aceitaVazio) { ChecarCampoCNPJ(nClientDataSet(), "INSCRFEDERAL", aceitaVazio); }

// ---------------------------------------------------------------- checks

void TnRuvDMSindicato::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCNPJ(false);
}

// ---------------------------------------------------------------- deleting

void TnRuvDMSindicato::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOSIND");
  if (!codigo.EhNulo() && codigo.ComoInteger() == kSindicatoFixo) throw EDatabaseError(kMsgSindicato9999);
  if (Importacao()) return;
  if (nMessageDlg(kMsgExcluirSindicato, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) != 0) Abort();
}

// The warning says the union's data go with it: they do, in the same
// transaction as the union's row.
void TnRuvDMSindicato::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "SINDICATO", kind);
  if (kind == TnUpdateKind::ukDelete) ExcluirDadosDoSindicato(PegarValorDelta(delta, "CODIGOSIND"));
}

// ---------------------------------------------------------------- company copy

void TnRuvDMSindicatoEmpresa::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCodigoEmpresa(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMSindicato_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMSindicato>(corvane::kFatosSindicato),
    fw::Classe<corvane::TnRuvDCSindicato>(corvane::kFatosConsultaSindicato),
    fw::Classe<corvane::TnRuvDMSindicatoEmpresa>(corvane::kFatosSindicatoEmpresa),
    fw::Classe<corvane::TnRuvDCSindicatoEmpresa>(corvane::kFatosConsultaSindicatoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindicato_U
