#include "nRuvDPLancFuncProcesso_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDCProcessoJudAdm_U.h"
#include "nRuvDMFuncProcesso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nConsultaModal_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosLancFuncProcesso{.categoria = menu::kHistoricoProcessosJudiciais,
                                               .caption = "Lançamentos Processos Judiciais",
                                               .ordem = 20,
                                               .web = false};

constexpr const char* kParamEmpresa = "pCodigoEmpresa";
constexpr const char* kParamContratos = "pCodigoFuncContr";
constexpr const char* kParamDataInicial = "pDataInicial";
constexpr const char* kParamDataFinal = "pDataFinal";
constexpr const char* kParamAbrangencia = "pAbrangenciaDecisao";
constexpr const char* kParamProcesso = "pCodigoProcessoJudAdm";

constexpr const char* kCampoAlterado = "ALTERADO";
constexpr const char* kCampoProcesso = "CODIGOPROCESSOJUDADM";
constexpr const char* kCorAlterada = "green";

// The active company's contracts, each once, narrowed by the contracts chosen.
constexpr const char* kTextoContratos =
    "SELECT FC.CODIGOFUNCCONTR, P.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
    "FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA";

// The binding's own fields, written from the grid row of the same names.
constexpr const char* kCamposVinculo[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR",    "DATAINICIAL",
                                          "DATAFINAL",     "ABRANGENCIADECISAO", "CODIGOPROCESSOJUDADM"};
constexpr const char* kChaveVinculo = "CODIGOEMPRESA;CODIGOFUNCCONTR;ABRANGENCIADECISAO;CODIGOPROCESSOJUDADM";

struct TnCampoGrade {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  bool visivel = true;
};

const TnCampoGrade kCamposGrade[] = {
    {"CODIGOEMPRESA", {TnTipoCampo::Integer}, "Empresa"},
    {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Contrato do Empregado"},
    {"NOMEFUNC", {TnTipoCampo::String, 100}, "Nome"},
    {"DATAINICIAL", {TnTipoCampo::Date}, "Data inicial"},
    {"DATAFINAL", {TnTipoCampo::Date}, "Data final"},
    {"ABRANGENCIADECISAO", {TnTipoCampo::SmallInt}, "Abrangência da decisão"},
    {kCampoProcesso, {TnTipoCampo::Integer}, "Processo Judicial/Administrativo"},
    {kCampoAlterado, {TnTipoCampo::SmallInt}, "Alterado", false},
};

// The grid's controls off for the scope's life.
struct TnControlesDesligados {
  explicit TnControlesDesligados(TnClientDataSet& ds) : ds_(ds) { ds_.DisableControls(); }
  ~TnControlesDesligados() { ds_.EnableControls(); }
  TnClientDataSet& ds_;
};

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDPLancFuncProcesso::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Lançamento Processos Judiciais");
  // Shown only: the run always uses the active company.
  p.AddItem(kParamEmpresa, "Empresa", {TnTipoCampo::Integer}).SetEnabled(false);
  p.AddItem(kParamContratos, "Contrato do Empregado", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  // The required items are checked by the run, each with its own message.
  p.AddItem(kParamDataInicial, "Data Inicial", {TnTipoCampo::Date}, TnControleParam::Data);
  p.AddItem(kParamDataFinal, "Data Final", {TnTipoCampo::Date}, TnControleParam::Data);
  p.AddItemEntrada(kParamAbrangencia, "Abrangência da Decisão", "FUNCPROCESSO_ABRANGENCIADECISAO")
      .SetControle(TnControleParam::Combo);
  p.AddItem(kParamProcesso, "Processo Judicial/Administrativo", {TnTipoCampo::Integer});
}

// The grid's dataset: one row per contract, the edited rows marked; a row
// is checked as a binding's scope is whenever it is posted.
void TnRuvDPLancFuncProcesso::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& g = AddTab(kGradeFuncProcesso, "Definir processo do funcionário!");
  for (const TnCampoGrade& c : kCamposGrade) {
    TnField& f = g.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
  }
  g.CreateDataSet();
  g.AfterEdit += [this](TnClientDataSet&) { MarcarAlterada(); };
  g.BeforePost += [](TnClientDataSet& ds) { ChecarAbrangenciaDecisaoLeiaute(ds.FieldByName("ABRANGENCIADECISAO")); };
}

void TnRuvDPLancFuncProcesso::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  empresaAtiva_ = PegarEmpresaAtiva();
  Param(kParamEmpresa).SetAsInteger(empresaAtiva_);
  SomenteLeituraExceto(kGradeFuncProcesso, {"DATAINICIAL", "DATAFINAL", "ABRANGENCIADECISAO", kCampoProcesso});
  DefinirVisivel(kGradeFuncProcesso, kCampoAlterado, false);
  AddFerramenta({.nome = kFerramentaGravar, .caption = "Gravar"}, [this] { Gravar(); });
  AddFerramenta({.nome = kFerramentaCancelar, .caption = "Cancelar"}, [this] { Cancelar(); });
  SetTemAlteracoes(false);
}

// ---------------------------------------------------------------- run

// A parameter left empty, or contracts that are no interval, stop the run
// before the grid is touched (the base's step empties it).
void TnRuvDPLancFuncProcesso::Executar() {
  ExigirParametro(kParamDataInicial, kMsgInformeDataInicialProcesso);
  ExigirParametro(kParamDataFinal, kMsgInformeDataFinalProcesso);
  ExigirParametro(kParamAbrangencia, kMsgInformeAbrangencia);
  ExigirParametro(kParamProcesso, kMsgInformeProcesso);
  filtroContratos_ = GetControlValues(kParamContratos);
  std::string filtro;
  try {
    filtro = FilterInterval("FC.CodigoFuncContr", filtroContratos_);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamContratos, e.what());
  }
  TnDMPowerParamcxGrid::Executar();
  CarregarContratos(filtro);
}

void TnRuvDPLancFuncProcesso::ExigirParametro(const char* alias, const char* mensagem) const {
  if (Params().Param(alias).Valor().EhNulo() || ApararEspacos(GetControlValues(alias)).empty())
    throw EnParam(alias, mensagem);
}

// One row per contract with the run's period, scope and process; what the
// run wrote is no change of the person's.
void TnRuvDPLancFuncProcesso::CarregarContratos(const std::string& filtro) {
  auto contratos = ExecutarSQL(std::string(kTextoContratos) + filtro + " ORDER BY FC.CODIGOFUNCCONTR",
                               {{"CODIGOEMPRESA", empresaAtiva_}});
  TnClientDataSet& g = Grade();
  {
    TnControlesDesligados desligados(g);
    g.EsvaziarLinhas();
    for (contratos->First(); !contratos->Eof(); contratos->Next()) {
      g.Append();
      g.FieldByName("CODIGOEMPRESA").DefinirValor(empresaAtiva_);
      g.FieldByName("CODIGOFUNCCONTR").DefinirValor(contratos->FieldByName("CODIGOFUNCCONTR").Valor());
      g.FieldByName("NOMEFUNC").DefinirValor(contratos->FieldByName("NOMEFUNC").Valor());
      g.FieldByName("DATAINICIAL").DefinirValor(Param(kParamDataInicial).Valor());
      g.FieldByName("DATAFINAL").DefinirValor(Param(kParamDataFinal).Valor());
      g.FieldByName("ABRANGENCIADECISAO").DefinirValor(Param(kParamAbrangencia).Valor());
      g.FieldByName(kCampoProcesso).DefinirValor(Param(kParamProcesso).Valor());
      g.FieldByName(kCampoAlterado).DefinirValor(std::int16_t{0});
      g.Post();
    }
    g.MergeChangeLog();
    g.First();
  }
  SetTemAlteracoes(false);
}

// ---------------------------------------------------------------- grid

void TnRuvDPLancFuncProcesso::MarcarAlterada() {
  SetTemAlteracoes(true);
  Grade().FieldByName(kCampoAlterado).DefinirValor(std::int16_t{1});
}

std::string TnRuvDPLancFuncProcesso::CorDaCelula(std::string_view grade, int linha, std::string_view campo) {
  std::string cor = TnDMPowerParamcxGrid::CorDaCelula(grade, linha, campo);
  if (!IguaisSemCaixa(grade, kGradeFuncProcesso)) return cor;
  const TnClientDataSet& g = Grade();
  const TnValor alterado = g.Valor(linha, g.FieldByName(kCampoAlterado).Indice());
  return !alterado.EhNulo() && alterado.ComoInt64() == 1 ? kCorAlterada : cor;
}

void TnRuvDPLancFuncProcesso::BotaoEditorGrade(std::string_view campo) {
  if (!IguaisSemCaixa(campo, kCampoProcesso)) return;
  const std::optional<TnValor> processo = ShowConsulta(kClasseConsultaProcessoJudAdm, kCampoProcesso);
  if (!processo) return;
  TnClientDataSet& g = Grade();
  if (!g.EmEdicao()) g.Edit();
  g.FieldByName(kCampoProcesso).DefinirValor(*processo);
}

// ---------------------------------------------------------------- saving

// Every row, in grid order, in one transaction: a failure saves none. The
// lines go to the run's message tree, which the tool button shows.
void TnRuvDPLancFuncProcesso::Gravar() {
  TnClientDataSet& g = Grade();
  TnDMConexao& conexao = Contexto().Conexao();
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  auto& vinculos = dynamic_cast<TnDMClientDataSet&>(instancias.CriarDMNovo(kClasseFuncProcesso));
  struct TnFechar {
    TnInstanciasDM& i;
    TnDM* dm;
    ~TnFechar() { i.DestruirDM(dm); }
  } fechar{instancias, &vinculos};
  try {
    if (g.EmEdicao()) g.Post();
    const TnBookmark marca = g.GetBookmark();
    TnControlesDesligados desligados(g);
    conexao.StartTransaction(1);
    try {
      for (g.First(); !g.Eof(); g.Next()) {
        MsgTree(TnTipoMensagem::Informacao,
                g.FieldByName("NOMEFUNC").ComoString() + g.FieldByName(kCampoProcesso).ComoString());
        GravarLinha(vinculos);
      }
      conexao.Commit(1);
    } catch (...) {
      if (conexao.InTransaction(1)) conexao.RollBack(1);
      if (g.BookmarkValid(marca)) g.GotoBookmark(marca);
      throw;
    }
    g.MergeChangeLog();
    MsgTree(TnTipoMensagem::Informacao, kMsgInclusaoRealizada);
    if (g.BookmarkValid(marca)) g.GotoBookmark(marca);
  } catch (const std::exception& e) {
    vinculos.Cancelar();
    MsgTree(TnTipoMensagem::Erro, std::string(kMsgProblemaInsercao) + e.what());
  }
  SetTemAlteracoes(false);
}

// The row's binding: the existing one of the same key updated, else a new one.
void TnRuvDPLancFuncProcesso::GravarLinha(TnDMClientDataSet& vinculos) {
  const TnClientDataSet& g = Grade();
  TnClientDataSet& ds = vinculos.nClientDataSet();
  TnValores chave;
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "ABRANGENCIADECISAO", kCampoProcesso})
    chave.push_back(g.FieldByName(campo).Valor());
  if (ds.Locate(kChaveVinculo, chave))
    ds.Edit();
  else
    ds.Append();
  for (const char* campo : kCamposVinculo) ds.FieldByName(campo).DefinirValor(g.FieldByName(campo).Valor());
  vinculos.Gravar();
}

void TnRuvDPLancFuncProcesso::Cancelar() {
  TnClientDataSet& g = Grade();
  if (g.Active()) {
    if (g.EmEdicao()) g.Cancel();
    if (g.ChangeCount() > 0) g.CancelUpdates();
  }
  SetTemAlteracoes(false);
}

}  // namespace corvane

namespace nRuvDPLancFuncProcesso_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPLancFuncProcesso>(corvane::kFatosLancFuncProcesso));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLancFuncProcesso_U
