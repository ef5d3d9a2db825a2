/*
 * Keeps each statement's lines consistent with a classification tree. Typed codes are first laid
 * into the statement's mask, then checked against the tree before a save or a delete, and the tree
 * is brought up to date once a record has been written. The checks and updates all go through one
 * shared tree component, which is set up after configuration, reloaded on refresh and switched off
 * on close. Calls to it identify the tree by the statement's code and the node by the line's code.
 */
#include "nRuvDMCFGLayoutCustoInd_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMLayoutCustoIndFolha_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCFGLayoutCustoInd{
    .categoria = menu::kDemonstrativosGerenciais,
    .caption = "Configuração das Regras",
    .ordem = 30,
    .tabela = "CFGLAYOUTCUSTOIND",
    .sql = "SELECT T.CODIGOCFGLAYOUTCUSTOIND, T.CODIGOLAYOUTCUSTOINDFOLHA, T.DESCRICAOLAYOUT, T.CODIGOGRUPOTIPOCONTR, "
           "T.CLASSIFNIVEL, T.TIPOIMPRESSAO, T.FORMULA, T.NATUREZA, T.TIPORETORNO, T.IMPRIMIR, T.IMPRIMIRDETALHE "
           "FROM CFGLAYOUTCUSTOIND T ORDER BY T.CODIGOCFGLAYOUTCUSTOIND, T.CODIGOLAYOUTCUSTOINDFOLHA"};
constexpr TnFatosClasse kFatosConsultaCFGLayoutCustoInd = ConsultaDe(kFatosCFGLayoutCustoInd);
// The same list serves as master and detail key, so both tables must keep these two column names.
constexpr const char* kChaveLinha = "CODIGOCFGLAYOUTCUSTOIND;CODIGOLAYOUTCUSTOINDFOLHA";

// The tree's account type counts from 0: TIPOIMPRESSAO 1 (Sintética) is a title.
int TipoNo(const TnValor& tipoImpressao) {
  // A line without a print type is treated as a detail line. Otherwise the stored number drops by
  // one, so 1 gives 0 and 2 gives 1.
  return tipoImpressao.EhNulo() ? TnClassification::kTipoAnalitica : static_cast<int>(tipoImpressao.ComoInt64()) - 1;
}

void TrocarPontosDuplos(std::string& texto) {
  // Each round removes one point and searches again from the start, so longer runs shrink too:
  // "1...2" becomes "1..2" and then "1.2". The text gets shorter every time, which ends the loop.
  for (std::size_t i = texto.find(".."); i != std::string::npos; i = texto.find(".."))
    texto.erase(i, 1);
}
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMCFGLayoutCustoInd::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMCFGLayoutCustoIndDet", kChaveLinha, kChaveLinha, "",
                  "Consulta Configuração Layout Custo e Indicadores"});
}

// One tree per statement, its nodes the lines by their code.
void TnRuvDMCFGLayoutCustoInd::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // The table, its key fields, the mask source and the connection are all set before
  // SetActive(true), which comes last so that the component starts fully configured.
  classificacao_.SetTabela("CFGLAYOUTCUSTOIND");
  classificacao_.SetCampoClassificacao("CLASSIFNIVEL");
  classificacao_.SetCampoTipoConta("TIPOIMPRESSAO");
  classificacao_.SetChaveEstrangeira("CODIGOLAYOUTCUSTOINDFOLHA");
  classificacao_.SetChaveLocal("CODIGOCFGLAYOUTCUSTOIND");
  classificacao_.SetPrimeiroNivel1(false);
  classificacao_.SetPrimeiroNivelAnalitico(false);
  // The mask is looked up for the statement the component passes in, not for the current row.
  // Index 0 is enough because Demonstrativo builds a key of a single value. The lambda holds this,
  // so the component must not outlive the module; as a member it does not.
  classificacao_.SetFonteMascara(
      [this](const TnValores& demonstrativo) { return MascaraDoDemonstrativo(Contexto().Conexao(), demonstrativo[0]); });
  classificacao_.SetConnection(&Contexto().Conexao());
  classificacao_.SetActive(true);
}

std::string TnRuvDMCFGLayoutCustoInd::Mascara() {
  return MascaraDoDemonstrativo(Contexto().Conexao(), nClientDataSet().FieldByName("CODIGOLAYOUTCUSTOINDFOLHA").Valor());
}

// ---------------------------------------------------------------- typing the classification

void TnRuvDMCFGLayoutCustoInd::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (campo.Nome() == "CLASSIFNIVEL") FormatarClassificacao();
}

// Leaving the field lays what was typed into the statement's mask, a point
// never doubled, at most the mask's length.
void TnRuvDMCFGLayoutCustoInd::FormatarClassificacao() {
  TnField& campo = nClientDataSet().FieldByName("CLASSIFNIVEL");
  const std::string mascara = Mascara();
  // The length limit is set before the early return, so it follows the statement's mask even when
  // the code is null or the row is only being viewed.
  GetDefinicao("CLASSIFNIVEL").SetMaxLength(static_cast<int>(mascara.size()));
  if (campo.EhNulo() || !nClientDataSet().EmEdicao()) return;
  std::string texto = ControlarDigitoClassificacao(0, campo.ComoString(), mascara);
  TrocarPontosDuplos(texto);
  // Writing only a text that differs spares a code already in its mask a needless change: "1.02"
  // stays untouched, while "102" is rewritten as "1.02".
  if (texto != campo.ComoString()) campo.DefinirValor(TnValor(texto));
}

// ---------------------------------------------------------------- checks and the tree

void TnRuvDMCFGLayoutCustoInd::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  auto& ds = nClientDataSet();
  // The code is formatted again because a value may have been set without leaving the field, and
  // the tree must be checked with the same text that will be saved.
  FormatarClassificacao();
  const TnValores demonstrativo = Demonstrativo(ds.FieldByName("CODIGOLAYOUTCUSTOINDFOLHA").Valor());
  const std::string classif = ds.FieldByName("CLASSIFNIVEL").ComoString();
  const int tipo = TipoNo(ds.FieldByName("TIPOIMPRESSAO").Valor());
  const TnField& codigo = ds.FieldByName("CODIGOCFGLAYOUTCUSTOIND");
  try {
    // An insert is checked under its new code. An update passes the old code, because until the
    // record is written the tree still knows the line by that one.
    if (ds.State() == TnDataSetState::dsInsert)
      classificacao_.CheckInsert(classif, tipo, demonstrativo, codigo.Valor());
    else
      classificacao_.CheckUpdate(classif, tipo, demonstrativo, codigo.OldValue());
  } catch (const EnClassification& e) {
    // The tree's own exception is turned into a field error, so the message is tied to
    // CLASSIFNIVEL. The delete check does the same.
    throw EnField("CLASSIFNIVEL", e.what());
  }
}

void TnRuvDMCFGLayoutCustoInd::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const auto& ds = nClientDataSet();
  // The check runs before the row is removed, so a refusal leaves the line in place.
  try {
    classificacao_.CheckDelete(Demonstrativo(ds.FieldByName("CODIGOLAYOUTCUSTOINDFOLHA").Valor()),
                               ds.FieldByName("CODIGOCFGLAYOUTCUSTOIND").Valor());
  } catch (const EnClassification& e) {
    throw EnField("CLASSIFNIVEL", e.what());
  }
}

void TnRuvDMCFGLayoutCustoInd::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // The values come from the delta and not from the dataset, whose current row need not be the
  // record being written.
  const TnValores demonstrativo = Demonstrativo(PegarValorDelta(delta, "CODIGOLAYOUTCUSTOINDFOLHA"));
  const TnValor codigo = PegarValorDelta(delta, "CODIGOCFGLAYOUTCUSTOIND");
  const std::string classif = PegarValorDelta(delta, "CLASSIFNIVEL").ComoString();
  const int tipo = TipoNo(PegarValorDelta(delta, "TIPOIMPRESSAO"));
  if (kind == TnUpdateKind::ukInsert) classificacao_.SincroInserir(classif, tipo, demonstrativo, codigo);
  // Both the old and the new code are passed, so a line whose code changed can be found in the
  // tree and renamed.
  if (kind == TnUpdateKind::ukModify)
    classificacao_.SincroAlterar(classif, tipo, demonstrativo, delta.OldValue(delta.IndiceCampo("CODIGOCFGLAYOUTCUSTOIND")),
                                 codigo);
  if (kind == TnUpdateKind::ukDelete) classificacao_.SincroDeletar(demonstrativo, codigo);
}

void TnRuvDMCFGLayoutCustoInd::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  // The tree holds its own picture of the lines, so it is reloaded along with the data.
  classificacao_.Refresh();
}

void TnRuvDMCFGLayoutCustoInd::nClientDataSetAfterClose() {
  TnDMClientDataSet::nClientDataSetAfterClose();
  classificacao_.SetActive(false);
}

}  // namespace corvane

namespace nRuvDMCFGLayoutCustoInd_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMCFGLayoutCustoInd>(kFatosCFGLayoutCustoInd),
                                   fw::Classe<TnRuvDCCFGLayoutCustoInd>(kFatosConsultaCFGLayoutCustoInd));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCFGLayoutCustoInd_U
