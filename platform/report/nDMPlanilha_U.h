#pragma once
// The framework's spreadsheet module (TnDMPlanilha): a process whose
// parameter pArquivo names a workbook template (nPastaTrabalho_U.h); its run
// loads the template into the module's workbook control, runs the module's
// ExecutarInterno (the base recalculates the workbook), offers the result
// workbook (its JSON file and an .xlsx of its values) and lists each page's
// non-empty cells, one a line, as "Página!A1 = valor". From the web the
// template comes as the JSON file the person sent (ReceberModelo), never as
// a path the request names; the grid edits its cells one at a time
// (fw::ITnPlanilhaWeb). Any signed-in user may open it: it has no menu
// action. The cell functions read the company the session selected.
//
// The operations its flavours build on: the defined names and the texts of
// their cells, the template page (the first page) and the current page, the
// break state per company, copying the template's rows and widths to the
// current page, the end of a replicated block, the clipboard stream, the
// recalculation and the freezing of formulas, the progress frame with its
// cancel flag, and one text slot per defined name of the template.
//
// The exclusion and page-assembly steps belong to flavours that name the
// columns they work on; the base keeps both columns at -1 (no exclusion: its
// SemExclusao runs and does nothing; no page assembly), and ExclusaoEtapa01
// to 04, MontarPagina and FinalizarExclusao do nothing.
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nPlanilhaWeb_U.h"
#include "platform/framework/values/nData_U.h"
#include "nDMPowerParam_U.h"
#include "nMotorFormulas_U.h"
#include "nPastaTrabalho_U.h"
#include "nQuebra_U.h"
#include "nRepositorioFuncoesPlanilha_U.h"

namespace report {

inline constexpr const char* kParamArquivoPlanilha = "pArquivo";

// A block of whole rows of a page (every column).
struct TnAreaLinhas {
  int primeira = 0;
  int ultima = 0;
};

class TnDMPlanilha : public TnDMPowerParam, public fw::ITnPlanilhaWeb {
 public:
  TnDMPlanilha();
  ~TnDMPlanilha() override;

  void CriarParametros() override;
  // pArquivo is required unless a template was received.
  void ValidarDado() override;
  // Loads the template (the one received, else pArquivo's file), takes the
  // session's company into the company slot, runs ExecutarInterno with the
  // workbook's tag set to this module, then offers and lists the result.
  void Executar() override;

  // ---- the web grid
  // The template is kept for the runs that follow, pArquivo left aside.
  void ReceberModelo(std::string_view textoJSON, std::string_view nome) override;
  std::string PastaExibidaJSON() const override;
  // The text written, then the workbook recalculated with the tag set.
  void EditarCelula(int pagina, std::string_view endereco, std::string_view texto) override;

  // The execution hook: the base recalculates the whole workbook.
  virtual void ExecutarInterno();

  // ---- the workbook
  TnControlePasta& GetcxSpreadSheetBook() { return controle_; }
  TnPastaTrabalho& Pasta() { return controle_.Pasta(); }
  // A workbook loaded from its JSON text (refused as LerPastaJSON refuses it).
  void CarregarPasta(std::string_view textoJSON);
  // The place of a defined name; GetDefinedNames fails naming a missing one.
  TnLocalNome GetDefinedNames(std::string_view nome) const;
  std::optional<TnLocalNome> FindDefinedNames(std::string_view nome) const;
  // The shown text of the first cell of a name's place.
  std::string GetStringValue(const TnLocalNome& local) const;
  TnPagina* FindPage(std::string_view nome) { return controle_.Pasta().AcharPagina(nome); }
  // The template page: the workbook's first page.
  TnPagina& LayoutAsTable();
  // The page being built; the template page until a flavour sets another.
  TnPagina& DestinoAsTable();
  int IndicePaginaAtual() const { return paginaAtual_; }
  void SetPaginaAtual(int indice) { paginaAtual_ = indice; }

  // ---- the steps of a run
  // The per-company state back to its start: replication column, exclusion
  // counter, clipboard.
  virtual void IniciarQuebra();
  // The template's row heights onto the current page (its cells pasted before).
  virtual void CopiarLinhasOrigemParaDestino();
  // The template's column widths onto the current page.
  virtual void SincronizarColunasOrigemDestino();
  // The last row of the block that starts at `linha`: the rows after it
  // holding "..." in the current replication column belong to it.
  int InicioProximaReplicacao(int linha) const;
  std::stringstream& cxSSClipboard() { return clipboard_; }
  // The area's rows into the clipboard stream; ClipboardDataToSpreadSheet
  // pastes the stream at a row of a page (the stream rewound first).
  void SpreadSheetDataToClipboardData(const TnPagina& pagina, const TnAreaLinhas& area);
  void ClipboardDataToSpreadSheet(TnPagina& pagina, int linha);
  void Recalcular();
  // The current page's formulas replaced by their values.
  virtual void TirarFormulas();
  virtual void SemExclusao() {}
  virtual void ExclusaoEtapa01() {}
  virtual void ExclusaoEtapa02() {}
  virtual void ExclusaoEtapa03() {}
  virtual void ExclusaoEtapa04() {}
  virtual void MontarPagina() {}
  virtual void FinalizarExclusao() {}

  // ---- the cell functions a module answers (gerEMP, gerPAG)
  // The company's registry field named by x1 (EMPRESA's column), empty when
  // the company is not there; "Campo não existe." for a column it lacks.
  virtual void EmpresaFuncao(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros);
  // The current page's name.
  virtual void PaginaFuncao(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros);

  // ---- state the flavours fill
  fw::TnFraProgresso& GetProgresso() { return progresso_; }
  // The base's cancel operation, which the progress frame's button runs.
  void Cancelar() { cancelado_ = true; }
  bool Cancelado() const { return cancelado_ || progresso_.Cancelado(); }
  int FCodigoEmpresa = 0;  // the company slot
  // The spreadsheet's reference date: the date of the defined name
  // "DataReferencia" when the template has it (dd/mm/yyyy, or a date
  // number), else the day the run starts; set as the run starts.
  fw::TnData FDataReferencia;
  std::string FEmpresas, FFiliais, FFuncionarios, FCentroCustos, FLocalContabil;
  int FColunaReplicacao = -1;
  int FContadorExclusao = 0;
  int ColunaExclusao() const { return colunaExclusao_; }
  int ColunaMontagem() const { return colunaMontagem_; }

 private:
  fw::TnData LerDataReferencia() const;
  void OferecerResultado();
  void ListarCelulas();
  TnMotorFormulas& Motor();
  // Runs `passo` with the workbook's tag set to this module.
  template <class F>
  void ComTag(F&& passo);

  std::optional<std::string> modeloRecebido_;
  std::string nomeModeloRecebido_;

  TnControlePasta controle_;
  std::unique_ptr<TnMotorFormulas> motor_;
  fw::TnFraProgresso progresso_;
  std::stringstream clipboard_;
  int paginaAtual_ = 0;
  bool cancelado_ = false;
  int colunaExclusao_ = -1;
  int colunaMontagem_ = -1;
};

// The module running on the workbook of a formula: from the result its
// page, from the page the workbook control, from the control its tag; null
// when none runs. A failure on that path is raised again with "PegarDM"
// appended to its message.
TnDMPlanilha* PegarDM(const TnResultadoFormula& resultado);

// The spreadsheet classes the framework's spreadsheet entry opens by name,
// with their mode: 2 when the host runs as its HTTP executable with
// HabilitarCompartilharModulo on (the module is shared by the host's
// requests), 1 otherwise.
void SetActionPowerInfo(std::string_view classe, int modo);
// The mode given for a class; 0 when it was not handed over.
int ModoActionPowerInfo(std::string_view classe);
// The mode a unit hands over in this host.
int ModoPlanilhaDoHost();

}  // namespace report

namespace nDMPlanilha_U {
void Inicializar();
void Finalizar();
}  // namespace nDMPlanilha_U
