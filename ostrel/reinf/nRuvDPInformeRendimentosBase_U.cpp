/*
 * Takes an income statement from its panel to filled grids and then to a printed HTML file.
 * Derived screens steer it through virtual answers: target datasets, kind, refusal text, title and
 * file name. Executar has a generator fill the grids through pointers in a parameter record and
 * keeps that record; DepoisExecutareFecharTransacao prints from it later, on the same object. The
 * gerado_ flag tells the second step whether the first one succeeded.
 */
#include "nRuvDPInformeRendimentosBase_U.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "nRuvInformeRendimentosFactory_U.h"
#include "nRuvInformeRendimentosImpresso_U.h"
#include "nRuvInformeRendimentosMapDataSet_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kGrupoPainelInforme = "Informe de Rendimentos (eSocial)";

// The flag cabecalho chooses between the header layout and the values layout when the tab is
// built.
struct TnTabInforme {
  const char* nome;
  const char* caption;
  bool cabecalho;
};
// Tabs are made from this table alone and in its order, so a name returned by TargetDataSets must
// also stand here.
constexpr TnTabInforme kTabsInforme[] = {
    {kCdsCabecalhoMestre, "Beneficiários", true},
    {kCdsCabecalhoIRRF, "Cabeçalho IRRF", true},
    {kCdsValoresIRRF, "Valores IRRF", false},
    {kCdsCabecalhoPISCOFINSCSLL, "Cabeçalho PIS/COFINS/CSLL", true},
    {kCdsValoresPISCOFINSCSLL, "Valores PIS/COFINS/CSLL", false},
};

std::string TextoPainelInforme(const TnRuvDPInformeRendimentosBase& tela, std::string_view alias) {
  return std::string(ApararEspacos(tela.GetControlValues(alias)));
}

}  // namespace

// The message tree is switched on because a run without beneficiaries reports that there and
// offers no file.
void TnRuvDPInformeRendimentosBase::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPInformeRendimentosBase::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pDataEmissao", "Data de Emissão", "DICDATA").SetRequired(true).SetGrupo(kGrupoPainelInforme);
  p.AddItemEntrada("pAnoBase", "Ano Base", "DICANO")
      .SetRequired(true)
      .SetHint("Informe o ano base do rendimento")
      .SetGrupo(kGrupoPainelInforme);
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetRequired(true)
      .SetHint("Selecione a(s) empresa(s)")
      .SetGrupo(kGrupoPainelInforme);
  p.AddItemEntrada("pCodigoEstab", "Filial", "CODIGOESTAB")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetHint("Selecione as Filiais (Opcional)")
      .SetGrupo(kGrupoPainelInforme);
  p.AddItemEntrada("pCodigoPessoa", "Beneficiários", "CODIGOPESSOAJURIDICA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetGrupo(kGrupoPainelInforme);
  // The panel shows Sim or Não, while PegarParametros reads the paired 1 or 0 as an integer.
  p.AddItemEntrada("pDispensarAss", "Dispensar Assinatura", "DICSIMNAO")
      .SetControle(TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=0")
      .SetValorPadrao("0")
      .SetRequired(true)
      .SetGrupo(kGrupoPainelInforme);
  p.AddItemEntrada("pTextoComplementar", "Texto Complementar", "DICMEMO").SetGrupo(kGrupoPainelInforme);
}

void TnRuvDPInformeRendimentosBase::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  const std::vector<std::string> alvos = TargetDataSets();
  for (const TnTabInforme& t : kTabsInforme) {
    // A screen gets only the tabs it names: self-withholding names two of the five, the base none.
    if (std::find(alvos.begin(), alvos.end(), t.nome) == alvos.end()) continue;
    TnClientDataSet& ds = AddTab(t.nome, t.caption);
    if (t.cabecalho)
      CriarLayoutCabecalhoInforme(ds);
    else
      CriarLayoutValoresInforme(ds);
  }
}

void TnRuvDPInformeRendimentosBase::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  // The empty list of exceptions leaves no column open for editing.
  for (const std::string& alvo : TargetDataSets()) SomenteLeituraExceto(alvo, {});
}

// A blank year becomes 0, which ValidarDado counts as earlier than 2025 and PegarParametros does
// not turn into a date.
int TnRuvDPInformeRendimentosBase::AnoBase() const {
  return InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pAnoBase")));
}

// FilterInterval is called for its parsing alone and its result is dropped: text that is not a
// code, list or range makes it throw before anything is generated.
void TnRuvDPInformeRendimentosBase::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  // Companies, establishments and beneficiaries are codes, lists and ranges.
  for (const char* alias : {"pCodigoEmpresa", "pCodigoEstab", "pCodigoPessoa"})
    (void)FilterInterval("CODIGO", GetControlValues(alias));
  // For example, 2024 is below 2025 and is refused with the screen's text. Where that text is
  // empty, as on the base, the run goes on and Executar stops it for want of a kind.
  if (AnoBase() < kAnoBaseInicialInforme) {
    const std::string msg = MsgAnoBaseAnterior(EhHttpExe());
    if (!msg.empty()) throw std::runtime_error(msg);
  }
}

// Emptying first keeps a second run on the same object from adding to the rows of the first. Each
// call needs a later FinalizarDataSets, or the grids stay disabled.
void TnRuvDPInformeRendimentosBase::PrepararDataSets() {
  for (const std::string& alvo : TargetDataSets()) {
    TnClientDataSet& ds = Tab(alvo);
    ds.DisableControls();
    ds.EmptyDataSet();
  }
}

void TnRuvDPInformeRendimentosBase::FinalizarDataSets() {
  for (const std::string& alvo : TargetDataSets()) {
    TnClientDataSet& ds = Tab(alvo);
    // The cursor goes back to the first row before the controls are enabled, so the grid does not
    // open where the generator stopped.
    ds.First();
    ds.EnableControls();
  }
}

void TnRuvDPInformeRendimentosBase::PegarParametros(TnRecParametros& p) {
  p.CodigoEmpresa = TextoPainelInforme(*this, "pCodigoEmpresa");
  p.CodigoEstab = TextoPainelInforme(*this, "pCodigoEstab");
  p.CodigoPessoa = TextoPainelInforme(*this, "pCodigoPessoa");
  p.TextoComplementar = TextoPainelInforme(*this, "pTextoComplementar");
  if (!Param("pDataEmissao").EhNulo()) p.DataEmissao = TnDataHora(Param("pDataEmissao").AsDate());
  // The year is handed on as its first of January: 2025 becomes 01/01/2025. With 0 the record
  // keeps its default.
  if (const int ano = AnoBase(); ano > 0) p.AnoBase = TnDataHora(TnData::DeAnoMesDia(ano, 1, 1));
  p.DispensarAss = InteiroDeTextoOuZero(TextoPainelInforme(*this, "pDispensarAss"));
  // Gives null for a tab this screen lacks. The pointers do not own the datasets, which stay with
  // the screen.
  auto alvo = [this](const char* nome) { return TemTab(nome) ? &Tab(nome) : nullptr; };
  p.CdsCabecalhoMestre = alvo(kCdsCabecalhoMestre);
  p.CdsCabecalhoIRRF = alvo(kCdsCabecalhoIRRF);
  p.CdsValoresIRRF = alvo(kCdsValoresIRRF);
  p.CdsCabecalhoPISCOFINSCSLL = alvo(kCdsCabecalhoPISCOFINSCSLL);
  p.CdsValoresPISCOFINSCSLL = alvo(kCdsValoresPISCOFINSCSLL);
}

void TnRuvDPInformeRendimentosBase::Executar() {
  TnDMPowerParamcxGrid::Executar();
  // Cleared before anything can fail, so a failed repeat run does not print the record of the run
  // before.
  gerado_ = false;
  PrepararDataSets();
  try {
    TnRecParametros parametros{};
    std::shared_ptr<IGerarRelatorioInformeRendimentos> gerador =
        InformeRendimentosFactory()->CriarGerador(static_cast<TnTipoInformeRendimentos>(TipoInforme()));
    // The base's kind 0 ends here. The throw lies inside the try, so the datasets are enabled
    // again.
    if (!gerador) throw std::runtime_error(kMsgInformeSemTipo);
    PegarParametros(parametros);
    gerador->Parametros(parametros).Gerar();
    // Kept only once Gerar has returned. The copy still points at the filled tabs, and besides the
    // title and the page counter it is all the printing receives.
    ultimo_ = parametros;
    gerado_ = true;
  } catch (...) {
    // Whatever was thrown, the grids are restored first and the same exception then goes on to the
    // caller.
    FinalizarDataSets();
    throw;
  }
  FinalizarDataSets();
}

void TnRuvDPInformeRendimentosBase::DepoisExecutareFecharTransacao() {
  TnDMPowerParamcxGrid::DepoisExecutareFecharTransacao();
  // Reset before the check of gerado_, so PaginasImpressas gives 0 after a run that generated
  // nothing.
  paginas_ = 0;
  if (!gerado_) return;
  const std::string titulo = TituloImpresso() + " " + std::to_string(ultimo_.AnoBase.Data().Ano());
  // The writer sets paginas_ through the argument; the test for 0 below depends on this call
  // having come first.
  std::string html = EscreverInformeRendimentosHTML(ultimo_, titulo, paginas_);
  if (paginas_ == 0) {
    MsgTree(TnTipoMensagem::Informacao, "Nenhum beneficiário com rendimentos no ano-base.");
    return;
  }
  // For self-withholding in 2025 the name is "informe_rendimentos_autorretencao_2025.html".
  OferecerArquivo(NomeArquivoImpresso() + "_" + std::to_string(ultimo_.AnoBase.Data().Ano()) + ".html",
                  std::move(html), "text/html");
}

}  // namespace ostrel

namespace nRuvDPInformeRendimentosBase_U {
namespace {
// Registered without facts and so without a menu action, yet the class can still be found and run
// by name.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPInformeRendimentosBase>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPInformeRendimentosBase_U
