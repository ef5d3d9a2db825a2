/*
 * Runs one tab of the work area, either a module's detail tab or the charts tab. Configuring it
 * creates the tab and hands it a callback to Descrever, which reads this object's state whenever
 * the tab is described. If the module has the origin field, a scroll hook and the XML button share
 * the FGerarXml flag, and MontaExibicaoArquivo builds the viewer text from the stored XML or,
 * without it, from the event's data row. The destructor gives back the module that configuring
 * took.
 */
#include "nRuvControleTela_U.h"

#include <stdexcept>

#include "platform/bookkeeping/nCarregarCursoresEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nFormatarXML_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nNavegacaoAreaTrabalho_U.h"

namespace ostrel {

using namespace fw;

namespace {

// The caption the module's form carries: its action's, else its class facts'.
std::string CaptionDoModulo(const TnDM& dm) {
  // An empty caption counts as missing at both levels, so the class name is used only when neither
  // gives any text.
  if (dm.Action() && !dm.Action()->Caption().empty()) return dm.Action()->Caption();
  if (dm.MetaClasse() && dm.MetaClasse()->Fatos() && !dm.MetaClasse()->Fatos()->caption.empty())
    return std::string(dm.MetaClasse()->Fatos()->caption);
  return dm.NomeClasse();
}

}  // namespace

TnRuvControleTela::TnRuvControleTela(report::TnNavegacaoAreaTrabalho& page) : FPage(page) {}

TnRuvControleTela::~TnRuvControleTela() {
  // A module another screen freed, or one the context is ending, is left alone.
  if (!FDM || InstanciasDMAtual().Usos(*FDM) == 0) return;
  // The module can outlive this tab, and the hook captures this, so it has to be removed before
  // the tab is gone. Zero means that no hook was attached.
  if (FDmScroll) FDM->nClientDataSet().AfterScroll.Remover(FDmScroll);
  // Only this tab's use of the module is released: another screen of the
  // person that holds it keeps it.
  DestruirDM(FDM);
}

std::string TnRuvControleTela::CaptionDaAba(const std::string& captionForm) {
  const auto doisPontos = captionForm.find(':');
  return std::string(ApararEspacos(doisPontos == std::string::npos ? captionForm : captionForm.substr(doisPontos + 1)));
}

void TnRuvControleTela::ConfigurarParaDetalhe(const std::string& classe) {
  FNome = classe;
  TnDM& dm = CriarDM(classe);
  // FDM is set before the later steps, so if one of them throws, the destructor still releases the
  // module.
  FDM = dynamic_cast<TnDMClientDataSet*>(&dm);
  if (!FDM) {
    // The class was opened but is of the wrong kind. FDM is null here, so the destructor would not
    // release it and it must be given back before the throw.
    DestruirDM(&dm);
    throw std::invalid_argument("A classe " + classe + " não é um cadastro");
  }
  // Matches the text anywhere in the class name. FFormDetalhe then stays null, which means no
  // sub-detail.
  if (classe.find("TransacaoGeral") == std::string::npos) FFormDetalhe = CriarFormDetalhe(classe);
  auto& aba = FPage.CriarAba(classe, CaptionDaAba(CaptionDoModulo(dm)));
  aba.descrever = [this](TnAbaArea& a) { Descrever(a); };
  if (FDM->nClientDataSet().FindField(kCampoOrigemTransacao)) ConfigurarPainelOrigem();
}

// Returns the member itself, not a copy, so charts added later show up the next time the tab is
// described. The reference is valid only while this control lives. FDM stays null for this tab.
std::vector<TnGraficoArea>& TnRuvControleTela::ConfigurarParaGrafico() {
  FNome = kNomeAbaGrafico;
  auto& aba = FPage.CriarAba(kNomeAbaGrafico, kCaptionAbaGrafico);
  aba.descrever = [this](TnAbaArea& a) { Descrever(a); };
  return FGraficos;
}

void TnRuvControleTela::ConfigurarPainelOrigem() {
  // This flag gates the viewer and the origin part of Descrever. In this class it is set only once
  // the module is open, so the code behind it uses FDM without testing it.
  FPanelFundo = true;
  FTitulo = kTituloVisualizador;
  // The module's own after-scroll runs first (its hook), then this one.
  FDmScroll = FDM->nClientDataSet().AfterScroll += [this](TnClientDataSet&) { AfterScroll(); };
}

void TnRuvControleTela::AfterScroll() {
  FGerarXml = false;
  if (FDM && !FDM->nClientDataSet().ControlsDisabled()) MontaExibicaoArquivo();
}

// The flag is set first because MontaExibicaoArquivo returns at once without it. Nothing is built
// while the dataset has its controls disabled.
void TnRuvControleTela::BtnXmlClick() {
  FGerarXml = true;
  if (FDM && !FDM->nClientDataSet().ControlsDisabled()) MontaExibicaoArquivo();
}

void TnRuvControleTela::CarregarCursoresEvento(int empresa, const std::string& transacao, const std::string& evento) {
  std::unique_ptr<bookkeeping::TnEventoESocial> objeto;
  try {
    objeto = bookkeeping::TnESocial().Evento(empresa, evento);
  } catch (const std::exception&) {
    // An event the layer does not know gathers nothing.
  }
  // For an unknown event the loader receives a null pointer and still runs. It gets only a raw
  // pointer, so objeto is declared first and outlives it.
  bookkeeping::TneSocialCarregarCursoresEventos carregador(empresa, transacao, objeto.get());
  carregador.Processar();
}

void TnRuvControleTela::MontaExibicaoArquivo() {
  if (!FPanelFundo || !FGerarXml) return;
  const TnClientDataSet& ds = FDM->nClientDataSet();
  if (ds.IsEmpty() || ds.FieldByName("EVENTO").EhNulo()) return;
  FRichEdit.clear();
  const std::string evento = ds.FieldByName("EVENTO").ComoString();
  // Rebuilt from the constant each time, so event numbers do not pile up in the title.
  FTitulo = std::string(kTituloVisualizador) + " - Evento " + evento;
  const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
  const std::int64_t transacao = ds.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64();
  // The event data is gathered before either source of the text is read.
  CarregarCursoresEvento(empresa, std::to_string(transacao), evento);
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // The fields the event carries, as its stored XML holds them; before the
  // XML is made, the transaction's data row the event is built from.
  const std::string xml = bookkeeping::LerXMLTransacao(conexao, empresa, transacao);
  if (!xml.empty()) {
    try {
      FRichEdit = FormatXMLData(xml);
    } catch (const EXMLMalFormado&) {
      // XML that cannot be parsed is shown as stored, so the user still sees its content.
      FRichEdit = xml;
    }
    return;
  }
  FRichEdit = CamposDaTransacao(conexao, empresa, transacao, evento);
}

std::string TnRuvControleTela::CamposDaTransacao(TnDMConexao& conexao, int empresa, std::int64_t transacao,
                                                 const std::string& evento) {
  std::unique_ptr<bookkeeping::TnEventoESocial> objeto;
  try {
    objeto = bookkeeping::TnESocial().Evento(empresa, evento);
  } catch (const std::exception&) {
    return {};  // an event the layer does not know shows nothing
  }
  if (!objeto) return {};
  // The event's own query supplies the columns, and both parameters are bound by name. Only the
  // first row returned is used.
  const auto linha = conexao.Abrir(objeto->GetSQLPadrao(), {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", transacao}});
  if (linha->IsEmpty()) return {};
  linha->First();
  std::string texto;
  for (int i = 0; i < linha->FieldCount(); ++i) {
    const TnField& campo = linha->Fields(i);
    // One line per field in the query's column order: CODIGOEMPRESA 1 followed by a null field
    // gives just "CODIGOEMPRESA: 1".
    if (!campo.EhNulo()) texto += campo.Nome() + ": " + campo.ComoString() + "\n";
  }
  return texto;
}

void TnRuvControleTela::Descrever(TnAbaArea& aba) const {
  aba.modulo = FDM;
  aba.subDetalhe = FFormDetalhe;
  aba.painelOrigem = FPanelFundo;
  aba.graficos = FGraficos;
  // Called before the early return so that an area can also extend tabs without the origin panel,
  // such as the charts tab. The panel fields set below override what the hook put in them.
  DescreverAba(aba);
  if (!FPanelFundo) return;
  aba.legendaOrigem = kLegendaOrigem;
  aba.botaoVisualizador = kBotaoVisualizarXml;
  aba.tituloVisualizador = FTitulo;
  aba.textoVisualizador = FRichEdit;
  const TnClientDataSet& ds = FDM->nClientDataSet();
  // With no rows there is no current record to read, so the origin is left as it was.
  if (!ds.IsEmpty()) aba.origem = ds.FieldByName(kCampoOrigemTransacao).ComoString();
}

}  // namespace ostrel
