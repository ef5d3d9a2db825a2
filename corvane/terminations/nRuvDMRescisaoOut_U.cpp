#include "nRuvDMRescisaoOut_U.h"

#include <cstdint>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDCRescisao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosRescisaoOut{
    .categoria = menu::kRescisoes,
    .caption = kCaptionRescisaoOut,
    .ordem = 100,
    .tabela = "RESCISAO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.CODIGOOUTEMP, T.AVOSFERIASPROP, "
           "T.AVOSFERIASIND, T.AVOS13PROP, T.CODIGOFPAS, T.DIASSALDOSALARIO, T.REMUNRESCISAO, T.REMUNSEGDESEMPANT, "
           "T.REMUNSEGDESEMPPEN, T.REMUNSEGDESEMPULT, T.REMUNULT6MESES, T.NOMESUBSTITUTO, T.CPFSUBSTITUTO, "
           "T.DATANASCSUBSTITUTO, T.RAZAOSOCIALSUCESSOR, T.TPINSCSUC, T.CNPJSUCESSOR, T.EMPRESTIMOGARANTIAFGTS, "
           "T.MATRICULACONSIGNATARIAFGTS, T.NUMEROCONTRATOEMPRESTIMOFGTS, T.CODIGOUSUARIO, T.DATAHORALCTO, "
           "T.ORIGEMDADO FROM RESCISAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
    .indice = "CodigoEmpresa;CodigoFuncContr;Complementar"};

// What the termination screen keeps to itself and this one shows.
constexpr const char* kCamposMostrados[] = {"CODIGOOUTEMP",      "AVOSFERIASPROP",    "AVOSFERIASIND",
                                            "AVOS13PROP",        "CODIGOFPAS",        "DIASSALDOSALARIO",
                                            "REMUNRESCISAO",     "REMUNSEGDESEMPANT", "REMUNSEGDESEMPPEN",
                                            "REMUNSEGDESEMPULT", "REMUNULT6MESES"};
constexpr const char* kCamposOcultos[] = {"CODIGOUSUARIO", "DATAHORALCTO", "ORIGEMDADO"};

constexpr const char* kHintAvos13Prop = "Quantidade de Avos de 13o. Proporcional Calculados na Rescisão";
constexpr const char* kComEmprestimoFGTS = "IGUAL(EMPRESTIMOGARANTIAFGTS, '1')";
constexpr const char* kSemEmprestimoFGTS = "IGUAL(EMPRESTIMOGARANTIAFGTS, '0')";

}  // namespace

std::string MascaraInscricaoSucessor(int tipoInscricao) {
  if (tipoInscricao == kTipoInscricaoSucessorCPF) return kMascaraInscricaoSucessorCPF;
  if (tipoInscricao == kTipoInscricaoSucessorCNPJ) return kMascaraInscricaoSucessorCNPJ;
  return {};
}

// The row's own dates: a normal termination by its date, a complementary
// one by its payment date.
std::optional<std::string> TnRuvDMRescisaoOut::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc")) return CondicaoDataDaRescisao(nome, alias);
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDMRescisaoOut::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  for (const char* campo : kCamposMostrados) GetDefinicao(campo).SetVisible(true);
  for (const char* campo : kCamposOcultos) GetDefinicao(campo).SetVisible(false);
  GetDefinicao("AVOS13PROP").SetHint(kHintAvos13Prop);
  GetDefinicao("DIASSALDOSALARIO").SetNaoImportar(true);
  GetDefinicao("CPFSUBSTITUTO").SetEditMask(kMascaraInscricaoSucessorCPF);
  GetDefinicao("TPINSCSUC").TrocarNomesValores("CPF=1\nCNPJ=2");
  TnFieldDefinicao& outra = GetDefinicao("CODIGOOUTEMP");
  outra.SetLinkLookupCadastro("TnRuvDMOutraEmpEmp");
  outra.SetLinkLookupDataSetNome("TnRuvDCOutraEmpEmp");
  outra.SetLinkKeyFields("CODIGOEMPRESA;CODIGOOUTEMP");
  outra.SetLinkLookupKeyFields("CODIGOEMPRESA;CODIGOOUTEMP");
  outra.SetLinkLookupResultField("NOMEOUTEMP");
  // The loan's contract is told only for a loan guaranteed by the FGTS.
  for (const char* campo : {"MATRICULACONSIGNATARIAFGTS", "NUMEROCONTRATOEMPRESTIMOFGTS"}) {
    TnFieldDefinicao& d = GetDefinicao(campo);
    d.SetExpressao(TnSlotExpressao::Enabled, kComEmprestimoFGTS);
    d.SetExpressao(TnSlotExpressao::Clear, kSemEmprestimoFGTS);
  }
  // Who saved the row last and when, on every save.
  GetDefinicao("CODIGOUSUARIO").SetExpressao(TnSlotExpressao::Valor, "EXTERNO(\"RETORNACODIGOUSUARIO\", [])");
  GetDefinicao("DATAHORALCTO").SetExpressao(TnSlotExpressao::Valor, "EXTERNOSEMCACHE(\"RETORNADATAHORALCTO\", [])");
  for (const char* campo : {"CODIGOUSUARIO", "DATAHORALCTO"}) GetDefinicao(campo).SetForcarValor(true);
}

void TnRuvDMRescisaoOut::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  for (const char* campo : kCamposMostrados) EdVisibleField(campo, true);
  for (const char* campo : kCamposOcultos) EdVisibleField(campo, false);
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir}, false);
  HabilitaDesabilitaActions(ActionsDataSet(),
                            std::vector<TnDataSetAction>{TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  AjustarMascaraSucessor();
}

void TnRuvDMRescisaoOut::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  AjustarMascaraSucessor();
}

void TnRuvDMRescisaoOut::nClientDataSetAfterRefresh() {
  TnDMClientDataSetRescisao::nClientDataSetAfterRefresh();
  AjustarMascaraSucessor();
}

void TnRuvDMRescisaoOut::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "TPINSCSUC")) AjustarMascaraSucessor();
}

// The successor's inscription is typed in the mask of its kind.
void TnRuvDMRescisaoOut::AjustarMascaraSucessor() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  const std::string mascara = MascaraInscricaoSucessor(ds.IsEmpty() ? 0 : InteiroOuZero(ds.FieldByName("TPINSCSUC")));
  GetDefinicao("CNPJSUCESSOR").SetEditMask(mascara);
  ds.FieldByName("CNPJSUCESSOR").EditMask = mascara;
}

// A termination is added and deleted on its own screen, with what its save
// and its deletion do to the contract: never here.
void TnRuvDMRescisaoOut::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  Abort();
}

void TnRuvDMRescisaoOut::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  Abort();
}

void TnRuvDMRescisaoOut::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("ORIGEMDADO").DefinirValor(TnValor(static_cast<std::int16_t>(Importacao() ? 3 : 2)));
  if (const TnField& emprestimo = ds.FieldByName("EMPRESTIMOGARANTIAFGTS");
      emprestimo.EhNulo() || ApararEspacos(emprestimo.ComoString()) != "1")
    for (const char* campo : {"MATRICULACONSIGNATARIAFGTS", "NUMEROCONTRATOEMPRESTIMOFGTS"})
      ds.FieldByName(campo).Clear();
}

void TnRuvDMRescisaoOut::nClientDataSetAfterPost() {
  TnDMClientDataSetRescisao::nClientDataSetAfterPost();
  if (!Importacao()) empresaGravada_ = InteiroOuZero(nClientDataSet().FieldByName("CODIGOEMPRESA"));
}

// Once the row is stored, the company's termination screens show it.
void TnRuvDMRescisaoOut::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetAfterApplyUpdates();
  const int empresa = empresaGravada_;
  empresaGravada_ = 0;
  if (empresa != 0 && TemContexto()) InstanciasDM(Contexto()).AtualizarDM("TnRuvDMRescisao", {}, empresa);
}

}  // namespace corvane

namespace nRuvDMRescisaoOut_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRescisaoOut>(corvane::kFatosRescisaoOut));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoOut_U
