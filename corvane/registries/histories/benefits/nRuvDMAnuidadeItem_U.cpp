#include "nRuvDMAnuidadeItem_U.h"

#include <optional>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRegrasAnuidade_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nConsultaModal_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAnuidadeItem{
    .categoria = menu::kHistoricos,
    .caption = "Itens da Tabela de Anuidade",
    .ordem = 21,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMAnuidade",
    .tabela = "ANUIDADEITEM",
    .sql = "SELECT T.* FROM ANUIDADEITEM T ORDER BY T.CODIGOANUIDADE, T.DATAINICIAL, T.QTDEANOS, T.QTDMES, T.ANUIDADES",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaAnuidadeItem = ConsultaDe(kFatosAnuidadeItem,
                                                                {.categoria = menu::kConsultaHistoricos,
                                                                 .caption = "Itens da Tabela de Anuidade",
                                                                 .ordem = 21,
                                                                 .direito = TnDireitoClasse::NaoControlado,
                                                                 .web = false,
                                                                 .criarMenu = false});

constexpr const char* kClasseConsultaTabelas = "TnRuvDCAnuidade";
constexpr const char* kTipoPercentual = "1";
constexpr const char* kCamposZeradosSeVazios[] = {"VALORMINIMO", "VALORMAXIMO", "PERCVALOR"};

// The items of the table's latest competence that has items, with their
// bands: a band table's copy needs them as much as its own items do.
const std::string kTextoItensUltimaCompetencia =
    "SELECT AI.QTDEANOS, AI.QTDMES, AI.ANUIDADES, AI.PERCVALOR, AI.VALORMINIMO, AI.VALORMAXIMO, "
    "AI.CODIGOFAIXASALARIO, AI.OPVLRFAIXASALANUIDADE, AI.FATORMULTIPLICADOR FROM ANUIDADEITEM AI "
    "WHERE AI.CODIGOANUIDADE = :pCodigoAnuidade AND " +
    CondicaoVigente({.tabela = "ANUIDADEITEM",
                     .coluna = "DATAINICIAL",
                     .linha = "AI",
                     .sub = "AI2",
                     .chaves = {{"CODIGOANUIDADE", "AI.CODIGOANUIDADE"}}}) +
    " ORDER BY AI.QTDEANOS, AI.QTDMES, AI.ANUIDADES";

std::unique_ptr<TnClientDataSet> ItensUltimaCompetencia(const TnValor& codigoAnuidade) {
  return ExecutarSQL(kTextoItensUltimaCompetencia, {{"pCodigoAnuidade", codigoAnuidade}});
}

bool EmBrancoAnuidadeItem(const TnField& campo) { return campo.EhNulo() || ApararEspacos(campo.ComoString()).empty(); }
}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMAnuidadeItem::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMAnuidadeItem::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  duplicarItens_ = &CriarToolButton(ActionsDataSet(), "DuplicarItens", "DuplicarItens",
                                    {.imageIndex = 124,
                                     .shortCut = "F6",
                                     .hint = "Duplicar itens a partir da competência anterior.",
                                     .onExecute = [this](TnAction&) { DuplicarItens(); }});
  AtualizarAcoesModulo();
}

// Only an empty competence is copied into.
void TnRuvDMAnuidadeItem::AtualizarAcoesModulo() {
  TnDMClientDataSet::AtualizarAcoesModulo();
  const TnClientDataSet& ds = nClientDataSet();
  if (duplicarItens_) duplicarItens_->SetEnabled(!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao()));
}

void TnRuvDMAnuidadeItem::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AtualizarAcoesModulo();
}

void TnRuvDMAnuidadeItem::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

// ---------------------------------------------------------------- checks

// The minimum and maximum apply to a table of percentages not paid by bands.
bool TnRuvDMAnuidadeItem::LimitesHabilitados(const TnValor& codigoAnuidade, const TnValor& competencia) const {
  const TnValor tipo = TipoTabelaAnuidade(this, codigoAnuidade);
  return !tipo.EhNulo() && ApararEspacos(tipo.ComoString()) == kTipoPercentual &&
         !TabelaAnuidadeUsaFaixas(this, codigoAnuidade, competencia);
}

// An amount left empty is 0 (and a 0 limit does not limit).
void TnRuvDMAnuidadeItem::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  for (const char* nome : kCamposZeradosSeVazios)
    if (IguaisSemCaixa(campo.Nome(), nome) && campo.EhNulo()) campo.DefinirValor(TnDecimal());
}

void TnRuvDMAnuidadeItem::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  for (const char* campo : kCamposZeradosSeVazios)
    if (ds.FieldByName(campo).EhNulo()) ds.FieldByName(campo).DefinirValor(TnDecimal());
  TnDMClientDataSet::ValidarDado();
  // A maximum of 0 does not limit the add-on, so any minimum stands with it.
  const TnDecimal maximo = DecimalOuZero(ds.FieldByName("VALORMAXIMO"));
  if (!maximo.EhZero() && DecimalOuZero(ds.FieldByName("VALORMINIMO")) > maximo)
    throw EnField("VALORMINIMO", kMsgMinimoMaiorMaximo);
  ChecarFaixaSalarial();
}

void TnRuvDMAnuidadeItem::ChecarFaixaSalarial() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!TabelaAnuidadeUsaFaixas(this, ds.FieldByName("CODIGOANUIDADE").Valor(), ds.FieldByName("DATAINICIAL").Valor()))
    return;
  if (EmBrancoAnuidadeItem(ds.FieldByName("CODIGOFAIXASALARIO"))) throw EnField("CODIGOFAIXASALARIO", kMsgFaixaSalarialObrigatoria);
  if (EmBrancoAnuidadeItem(ds.FieldByName("OPVLRFAIXASALANUIDADE")))
    throw EnField("OPVLRFAIXASALANUIDADE", kMsgOpcaoValorObrigatoria);
  if (DecimalOuZero(ds.FieldByName("FATORMULTIPLICADOR")) <= TnDecimal())
    throw EnField("FATORMULTIPLICADOR", kMsgFatorMultiplicadorZero);
}

// ---------------------------------------------------------------- duplication

void TnRuvDMAnuidadeItem::DuplicarItens() {
  TnDMClientDataSet* competencia = DmMaster();
  if (!competencia) throw EnField("DATAINICIAL", kMsgInformeCompetenciaInicial);
  // A competence being typed is kept as the person typed it (not dropped)
  // before its items are copied.
  TnClientDataSet& mestre = competencia->nClientDataSet();
  if ((mestre.IsEmpty() && !mestre.EmEdicao()) || mestre.FieldByName("DATAINICIAL").EhNulo())
    throw EnField("DATAINICIAL", kMsgInformeCompetenciaInicial);
  if (mestre.EmEdicao()) mestre.Post();
  const TnValor inicial = mestre.FieldByName("DATAINICIAL").Valor();
  const TnValor codigo = mestre.FieldByName("CODIGOANUIDADE").Valor();

  std::unique_ptr<TnClientDataSet> origem = ItensUltimaCompetencia(codigo);
  if (origem->IsEmpty()) {
    if (nMessageDlg(kPerguntaImportarOutraTabela, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
    const std::optional<TnValor> outra = ShowConsulta(kClasseConsultaTabelas, "CodigoAnuidade");
    if (!outra || outra->EhNulo()) return;
    origem = ItensUltimaCompetencia(*outra);
  }

  TnClientDataSet& ds = nClientDataSet();
  const bool limites = LimitesHabilitados(codigo, inicial);
  std::vector<TnBookmark> copiados;
  ds.DisableControls();
  try {
    for (origem->First(); !origem->Eof(); origem->Next()) {
      ds.Append();
      ds.FieldByName("CODIGOANUIDADE").DefinirValor(codigo);
      ds.FieldByName("DATAINICIAL").DefinirValor(inicial);
      for (int i = 0; i < origem->FieldCount(); ++i) {
        const TnField& coluna = origem->Fields(i);
        if (TnField* item = ds.FindField(coluna.Nome())) item->DefinirValor(coluna.Valor());
      }
      if (!limites)
        for (const char* campo : {"VALORMINIMO", "VALORMAXIMO"}) ds.FieldByName(campo).DefinirValor(TnDecimal());
      ds.Post();
      copiados.push_back(ds.GetBookmark());
    }
  } catch (...) {
    // All or nothing: the competence stays empty, as it was.
    if (ds.EmEdicao()) ds.Cancel();
    for (auto it = copiados.rbegin(); it != copiados.rend(); ++it)
      if (ds.BookmarkValid(*it)) {
        ds.GotoBookmark(*it);
        ds.Delete();
      }
    ds.EnableControls();
    AtualizarAcoesModulo();
    throw;
  }
  ds.EnableControls();
  AtualizarAcoesModulo();
}

}  // namespace corvane

namespace nRuvDMAnuidadeItem_U {
namespace {
void AoIniciar() { corvane::RegistrarFuncoesAnuidade(); }
void AoFinalizar() { corvane::DesregistrarFuncoesAnuidade(); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMAnuidadeItem>(corvane::kFatosAnuidadeItem),
                                   fw::Classe<corvane::TnRuvDCAnuidadeItem>(corvane::kFatosConsultaAnuidadeItem));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAnuidadeItem_U
