#pragma once
// One detail tab of a navigation work area (TnRuvControleTela): the module
// of a class opened by name in the context and shown in a tab of the
// area's detail page control, captioned after the first ":" of the
// module's caption (the whole caption when it has none), with the area's
// sub-detail below it (none for the general view, "TransacaoGeral") and,
// when the module's rows carry ORIGEMTRANSACAO, the lower part: the origin
// of the current row under "Alterações no Sistema" and the XML field
// viewer, filled when "Visualizar XML" is pressed and kept until the row
// changes. Or the charts tab ("Grafico"), holding the area's charts.
// Freeing the control releases the module it opened.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/datasets/nEventoDataSet_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"

namespace fw {
class TnDMConexao;
class TnDM;
class TnDMClientDataSet;
}  // namespace fw

namespace report {
class TnNavegacaoAreaTrabalho;
}  // namespace report

namespace ostrel {

inline constexpr const char* kNomeAbaGrafico = "Grafico";
inline constexpr const char* kCaptionAbaGrafico = "Gráficos";
inline constexpr const char* kLegendaOrigem = "Alterações no Sistema";
inline constexpr const char* kBotaoVisualizarXml = "Visualizar XML";
inline constexpr const char* kTituloVisualizador = "Informações dos Campos para o XML";
inline constexpr const char* kCampoOrigemTransacao = "ORIGEMTRANSACAO";

class TnRuvControleTela {
 public:
  explicit TnRuvControleTela(report::TnNavegacaoAreaTrabalho& page);
  virtual ~TnRuvControleTela();
  TnRuvControleTela(const TnRuvControleTela&) = delete;
  TnRuvControleTela& operator=(const TnRuvControleTela&) = delete;

  // Opens the class's module (or takes its open instance) in a new tab.
  virtual void ConfigurarParaDetalhe(const std::string& classe);
  // The charts tab; the charts the area builds go into what it returns.
  std::vector<fw::TnGraficoArea>& ConfigurarParaGrafico();
  // The module's row changed: the viewer waits for its button again.
  void AfterScroll();
  void BtnXmlClick();

  const std::string& Nome() const { return FNome; }
  fw::TnDMClientDataSet* DM() const { return FDM; }
  fw::TnDM* FormDetalhe() const { return FFormDetalhe; }
  bool TemPainelOrigem() const { return FPanelFundo; }
  const std::string& Titulo() const { return FTitulo; }
  const std::string& TextoVisualizador() const { return FRichEdit; }

  // The tab's caption from a module caption.
  static std::string CaptionDaAba(const std::string& captionForm);
  // "CAMPO: valor" lines of the data row an event of the transaction is
  // built from (its null fields left out); "" for an event the layer does
  // not know or a transaction without its row.
  static std::string CamposDaTransacao(fw::TnDMConexao& conexao, int empresa, std::int64_t transacao,
                                       const std::string& evento);

 protected:
  virtual void ConfigurarPainelOrigem();
  // What an area adds to the tab's description, after the frame's.
  virtual void DescreverAba(fw::TnAbaArea& aba) const { (void)aba; }
  // The area's sub-detail under the module (nullptr: none).
  virtual fw::TnDM* CriarFormDetalhe(const std::string& classe) = 0;
  void MontaExibicaoArquivo();
  // The event data gathered for the transaction before its fields are shown.
  void CarregarCursoresEvento(int empresa, const std::string& transacao, const std::string& evento);

  report::TnNavegacaoAreaTrabalho& FPage;

 private:
  void Descrever(fw::TnAbaArea& aba) const;

  std::string FNome;
  std::string FTitulo;
  bool FGerarXml = false;
  std::string FRichEdit;
  fw::TnDMClientDataSet* FDM = nullptr;
  fw::TnDM* FFormDetalhe = nullptr;
  fw::TnLigacaoEvento FDmScroll = 0;
  bool FPanelFundo = false;
  std::vector<fw::TnGraficoArea> FGraficos;
};

}  // namespace ostrel
