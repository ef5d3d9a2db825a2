#include "nRuvDMFGTSRescisao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMRescisaoEvento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// The key, the FGTS columns and the stamp of the termination's row.
constexpr TnFatosClasse kFatosFGTSRescisao{
    .categoria = menu::kRescisoes,
    .caption = kCaptionFGTSRescisao,
    .ordem = 90,
    .tabela = "RESCISAO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.FGTSRECOL, T.DATACALCATRASOGRFC, "
           "T.REMMESANT, T.REMMES, T.REMINDEN, T.REMMULTA, T.REMMESANTRECOL, T.REMMESRECOL, T.REMINDENRECOL, "
           "T.REMMULTARECOL, T.REMMESANT13, T.REMMES13, T.REMINDEN13, T.REMMESANT13RECOL, T.REMMES13RECOL, "
           "T.REMINDEN13RECOL, T.VALORMESANT, T.VALORMES, T.VALORINDEN, T.VALORMULTA, T.VALORMESANTRECOL, "
           "T.VALORMESRECOL, T.VALORINDENRECOL, T.VALORMULTARECOL, T.JAMMESANT, T.JAMMES, T.JAMINDEN, T.JAMMULTA, "
           "T.CODIGOUSUARIO, T.DATAHORALCTO, T.ORIGEMDADO FROM RESCISAO T ORDER BY T.CODIGOEMPRESA, "
           "T.CODIGOFUNCCONTR, T.COMPLEMENTAR",
    .indice = "CodigoEmpresa;CodigoFuncContr;Complementar",
    .separador = true};

}  // namespace

// The normal termination (sequence 1) by its date, the complementary ones by
// their payment date.
std::optional<std::string> TnRuvDMFGTSRescisao::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc")) {
    const std::string a = alias.empty() ? std::string() : alias + ".";
    const std::string p = nome.operador + ":" + nome.nome;
    return "((" + a + "DATARESC" + p + " AND " + a + "COMPLEMENTAR = 1) OR (" + a + "DATAPGTORESC" + p + " AND " +
           a + "COMPLEMENTAR <> 1))";
  }
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

// The amounts the termination's own screen keeps off show here; the rows
// are the termination's: no adding, no deleting.
void TnRuvDMFGTSRescisao::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  for (const TnLinhaGradeFGTS& linha : kGradeFGTSRescisao)
    for (const char* campo : linha.campos)
      if (*campo) {
        GetDefinicao(campo).SetVisible(true);
        EdVisibleField(campo, true);
      }
  for (const char* campo : {"FGTSRECOL", "DATACALCATRASOGRFC"}) {
    GetDefinicao(campo).SetVisible(true);
    EdVisibleField(campo, true);
  }
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Excluir}, false);
  HabilitaDesabilitaActions(ActionsDataSet(),
                            std::vector<TnDataSetAction>{TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  CriarAcaoImprimir(*this, kRelatorioFGTSRescisao);
}

void TnRuvDMFGTSRescisao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  if (!campo) CarimbarLinhaRescisao(*this);
}

// The amounts changed by hand are typed, by the user, now.
void TnRuvDMFGTSRescisao::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  CarimbarLinhaRescisao(*this);
}

TnParametros TnRuvDMFGTSRescisao::PegarParamRelatorios(const std::string& relatorio) {
  TnParametros p = TnDMClientDataSetRescisao::PegarParamRelatorios(relatorio);
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || ds.IsEmpty()) return p;
  p.Adicionar("pCodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor());
  p.Adicionar("pCodigoFuncContr", ds.FieldByName("CODIGOFUNCCONTR").Valor());
  return p;
}

// A termination is added and deleted on its own screen, with what its save
// and its deletion do to the contract: never here.
void TnRuvDMFGTSRescisao::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  Abort();
}

void TnRuvDMFGTSRescisao::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  Abort();
}

}  // namespace corvane

namespace nRuvDMFGTSRescisao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFGTSRescisao>(corvane::kFatosFGTSRescisao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFGTSRescisao_U
