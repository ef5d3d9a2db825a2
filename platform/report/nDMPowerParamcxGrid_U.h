#pragma once
// A process whose results are grids (TnDMPowerParamcxGrid): each result tab
// of TnDMPowerParamTab is a grid with its column layout (label, width,
// shown, read-only), optionally a tick column managed by the row selector,
// the process's tool buttons acting on the rows, filters the person chooses
// over a grid, values shown beside it (a gauge) and notices below it.
//
// Configuring runs, in this order: AntesConfigurar (build the datasets), the
// panel's items (CriarParametros), ConfigurarCxGrid (the grids' layout),
// DepoisConfigurar (filters, gauges, notices, tool buttons), then the form
// the process names (GetFormClass) configures itself over it. Every override
// calls the base first.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nDMPowerParamTab_U.h"
#include "nFormularioProcesso_U.h"
#include "nRuvGerenciadorSelecionador_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"

namespace report {

class TnDMPowerParamcxGrid : public TnDMPowerParamTab, public fw::ITnProcessoGrade {
 public:
  TnDMPowerParamcxGrid();
  ~TnDMPowerParamcxGrid() override;

  void DataModuleCreate() override;
  // The base's run (every grid emptied); no row stays focused.
  void Executar() override;
  // A value set from a face is typed and then left: ParamChange, ParamExit
  // (the items' own slots react before).
  void DefinirParametro(std::string_view alias, std::string_view texto) override;

  // ---- grids
  // The layout of a tab's grid, one column per field in the dataset's order;
  // built from the fields when first asked.
  fw::TnColunaGrade& Coluna(std::string_view grade, std::string_view campo);
  void DefinirLargura(std::string_view grade, std::string_view campo, int largura) {
    Coluna(grade, campo).largura = largura;
  }
  void DefinirVisivel(std::string_view grade, std::string_view campo, bool visivel) {
    Coluna(grade, campo).visivel = visivel;
  }
  // Every column read-only but those named.
  void SomenteLeituraExceto(std::string_view grade, const std::vector<std::string>& editaveis);
  void SetGradeVisivel(std::string_view grade, bool visivel);
  bool GradeVisivel(std::string_view grade) const;
  // Where the form places the grid ("left", "right", "bottom").
  void DefinirPosicaoGrade(std::string_view grade, std::string posicao);
  void PermitirExcluirLinhas(std::string_view grade, bool permitir);
  void PermitirIncluirLinhas(std::string_view grade, bool permitir);

  // ---- the screen's form
  // The class of the form that shows the process; "" the default layout.
  virtual std::string GetFormClass() const { return {}; }
  // The form created at configuration; nullptr without one.
  ITnFormularioProcesso* Formulario() const { return formulario_.get(); }
  // The tick column of a grid, managed by the row selector.
  TnRuvGerenciadorSelecionador& ConfigurarSelecionador(std::string_view grade, std::string campo);
  TnRuvGerenciadorSelecionador* Selecionador(std::string_view grade);

  // ---- tool buttons, filters, values and notices
  void AddFerramenta(fw::TnDescricaoFerramenta descricao, std::function<void()> executar);
  void SetFerramentaHabilitada(std::string_view nome, bool habilitada);
  // A radio group over a grid; choosing item i calls aoEscolher(i).
  void AddFiltroGrade(fw::TnFiltroGrade filtro, std::function<void(int)> aoEscolher);
  void SetFiltroGradeHabilitado(std::string_view nome, bool habilitado);
  void SetIndicador(fw::TnIndicadorGrade indicador);
  void AddAviso(std::string texto) { avisos_.push_back(std::move(texto)); }
  // The dataset's filter in the filter language; empty removes it.
  static void FiltrarGrade(fw::TnClientDataSet& dados, std::string filtro);

  // ---- ITnProcessoGrade
  std::vector<std::string> GradesVisiveis() const override;
  std::string LegendaGrade(std::string_view grade) const override { return CaptionTab(grade); }
  const fw::TnClientDataSet& DadosGrade(std::string_view grade) const override { return Tab(grade); }
  std::vector<fw::TnColunaGrade> ColunasGrade(std::string_view grade) const override;
  std::string CorCelula(std::string_view grade, int linha, std::string_view campo) override;
  void MarcarLinhas(std::string_view grade, const std::vector<int>& linhas, bool marcado) override;
  // The column must be typed (not read-only, not the tick column); the row
  // left in edit elsewhere is posted first, as a grid posts when the cursor
  // leaves it. A refusal while typing or posting cancels the edit.
  void EditarCelula(std::string_view grade, int linha, std::string_view campo, const std::string& texto) override;
  std::optional<fw::TnRegistroDaLinha> RegistroDaLinha(std::string_view grade, int linha) override;
  std::vector<fw::TnDescricaoFerramenta> Ferramentas() const override;
  void ExecutarFerramenta(std::string_view nome) override;
  std::vector<fw::TnIndicadorGrade> Indicadores() const override { return indicadores_; }
  std::vector<fw::TnFiltroGrade> FiltrosGrade() const override;
  void EscolherFiltroGrade(std::string_view nome, int item) override;
  std::vector<std::string> Avisos() const override { return avisos_; }
  std::string PosicaoGrade(std::string_view grade) const override;
  int LinhaFocada(std::string_view grade) const override;
  void FocarLinha(std::string_view grade, int linha) override;
  bool GradeIncluiLinhas(std::string_view grade) const override;
  void IncluirLinha(std::string_view grade, const std::vector<std::pair<std::string, std::string>>& valores) override;
  bool GradeExcluiLinhas(std::string_view grade) const override;
  void ExcluirLinha(std::string_view grade, int linha) override;

 public:
  // The hooks; each override calls the base first.
  virtual void AntesConfigurar() {}
  virtual void ConfigurarCxGrid() {}
  virtual void DepoisConfigurar() {}
  // An item's value typed (anterior: the value before); the handler may set
  // it again.
  virtual void npqPowerParamParamChange(TnpqParamItem& item, const fw::TnValor& anterior);
  // The person left an item.
  virtual void npqPowerParamParamExit(TnpqParamItem& item);
  // A cell's colour; none by default.
  virtual std::string CorDaCelula(std::string_view grade, int linha, std::string_view campo);
  // The registry a row opens; none by default.
  virtual std::optional<fw::TnRegistroDaLinha> RegistroDeLinha(std::string_view grade, int linha);
  // The cell editor entered and left (EditarCelula), the row in edit.
  virtual void EntrarCelula(std::string_view grade, fw::TnField& campo);
  virtual void SairCelula(std::string_view grade, fw::TnField& campo);

 private:
  struct TnGrade;
  struct TnFerramenta;
  struct TnFiltro;
  TnGrade& Grade(std::string_view nome);
  const TnGrade* AcharGrade(std::string_view nome) const;
  TnFerramenta& AcharFerramenta(std::string_view nome);
  TnFiltro& AcharFiltro(std::string_view nome);
  static void ExigirLinha(const fw::TnClientDataSet& dados, int linha);
  // The field of a column the person may type; std::logic_error otherwise.
  fw::TnField& CampoDigitavel(std::string_view grade, std::string_view campo);

  std::vector<std::unique_ptr<TnGrade>> grades_;
  std::vector<std::unique_ptr<TnFerramenta>> ferramentas_;
  std::vector<std::unique_ptr<TnFiltro>> filtros_;
  std::vector<fw::TnIndicadorGrade> indicadores_;
  std::vector<std::string> avisos_;
  std::unique_ptr<ITnFormularioProcesso> formulario_;
};

}  // namespace report
