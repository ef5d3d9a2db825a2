#pragma once
// A process whose results are rows in grids the person works on: rows are
// ticked, the process's tool buttons act on them, a grid may be filtered and
// its cells coloured, and a row opened (ITnProcessoGrade). The faces (the web
// client, the command line) reach it through this interface alone.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class TnClientDataSet;

// A column of a grid as the face shows it.
struct TnColunaGrade {
  std::string campo = {};
  std::string legenda = {};
  int largura = 0;
  bool visivel = true;
  bool somenteLeitura = true;
  bool marcacao = false;  // the tick column (MarcarLinhas), not typed as a cell
  bool caixa = false;     // shown as a check box: ticked "1", unticked "0"
  // The display format the faces apply to the values ("#,##0.00"); "" their
  // plain form.
  std::string formato = {};
};

// The sums a grid shows below its rows: one group per value of the grouping
// fields (in the order the values first appear), each with the rows it holds
// (from 0) and the sums of its numeric fields, and the sums of every row.
// Sums come as the grid shows them, by field.
struct TnGrupoGrade {
  std::string legenda = {};  // the grouping fields' captions and values ("Estabelecimento: 12.345.678/0001-90")
  std::vector<int> linhas = {};
  std::vector<std::pair<std::string, std::string>> somas = {};
};
struct TnTotaisGrade {
  std::vector<TnGrupoGrade> grupos = {};  // none when the grid is not grouped
  std::vector<std::pair<std::string, std::string>> somas = {};
  bool expandido = true;  // every group shown open
};

// A tool button of the process.
struct TnDescricaoFerramenta {
  std::string nome = {};
  std::string caption = {};
  std::string atalho = {};
  int imagem = -1;
  std::string dica = {};  // what the button does, shown on hovering it
  // Run by another control of the screen (a card's click) rather than a button of its own.
  bool oculta = false;
};

// A value the screen shows beside the grid (a gauge: its value and caption).
struct TnIndicadorGrade {
  std::string nome = {};
  std::string legenda = {};
  double valor = 0;
  std::string texto = {};
};

// The registry a row opens (a double-click): its class, the instance's name
// and the condition that positions it.
struct TnRegistroDaLinha {
  std::string classe = {};
  std::string nome = {};
  std::string campo = {};  // the key field that positions it ("CODIGOFUNCPESSOA")
  std::string valor = {};  // its value ("3")
  std::string Filtro() const { return campo + " = " + valor; }
};

// A filter the person chooses among (a radio group over a grid).
struct TnFiltroGrade {
  std::string nome = {};
  std::string legenda = {};
  std::vector<std::string> itens = {};
  int escolhido = 0;
  bool habilitado = false;
};

class ITnProcessoGrade {
 public:
  virtual ~ITnProcessoGrade() = default;
  // The grids shown now, in order (a hidden one left out).
  virtual std::vector<std::string> GradesVisiveis() const = 0;
  virtual std::string LegendaGrade(std::string_view grade) const = 0;
  // Throw std::out_of_range for a grid not there.
  virtual const TnClientDataSet& DadosGrade(std::string_view grade) const = 0;
  virtual std::vector<TnColunaGrade> ColunasGrade(std::string_view grade) const = 0;
  // The colour of a cell ("" none, "green", "red", "#rrggbb"); linha from 0
  // among the rows shown.
  virtual std::string CorCelula(std::string_view grade, int linha, std::string_view campo) = 0;
  // Ticks or unticks rows shown (from 0); every row when linhas is empty.
  // Throws std::out_of_range for a row not there, std::logic_error when the
  // grid has no tick column.
  virtual void MarcarLinhas(std::string_view grade, const std::vector<int>& linhas, bool marcado) = 0;
  // Types texto into a cell of a row shown (from 0) as a person types it:
  // the field entered, set and left, so its rules and messages run, then the
  // row posted to the grid's own data (nothing written until a tool does it).
  // Throws std::out_of_range for a grid, row or field not there and
  // std::logic_error for a read-only column; a field's refusal comes as its
  // message (EnField) with the cell left as it was.
  virtual void EditarCelula(std::string_view grade, int linha, std::string_view campo,
                            const std::string& texto) = 0;
  // The registry of the row's own record (a double-click), which the face
  // opens; nullopt when there is none (its class not registered).
  virtual std::optional<TnRegistroDaLinha> RegistroDaLinha(std::string_view grade, int linha) = 0;
  virtual std::vector<TnDescricaoFerramenta> Ferramentas() const = 0;
  // Runs the tool button and shows its messages; std::out_of_range for an
  // unknown name, std::logic_error for one switched off.
  virtual void ExecutarFerramenta(std::string_view nome) = 0;
  virtual std::vector<TnIndicadorGrade> Indicadores() const = 0;
  virtual std::vector<TnFiltroGrade> FiltrosGrade() const = 0;
  // std::out_of_range for an unknown filter or item, std::logic_error while
  // it is disabled.
  virtual void EscolherFiltroGrade(std::string_view nome, int item) = 0;
  virtual std::vector<std::string> Avisos() const = 0;  // notices below the grid
  // The footer and group sums of a grid; nullopt when it shows none.
  virtual std::optional<TnTotaisGrade> TotaisGrade(std::string_view) const { return std::nullopt; }
  // The tools a row of the grid offers beside it (the web front end's row
  // actions), by name; none by default.
  virtual std::vector<std::string> AcoesDaLinha(std::string_view grade, int linha) {
    (void)grade;
    (void)linha;
    return {};
  }
  // A row's tool: that row alone ticked, then the tool run on it.
  // std::invalid_argument when the row does not offer it.
  void ExecutarAcaoDaLinha(std::string_view grade, int linha, std::string_view nome) {
    bool oferece = false;
    for (const std::string& a : AcoesDaLinha(grade, linha)) oferece = oferece || a == nome;
    if (!oferece) throw std::invalid_argument("A linha não oferece a ação " + std::string(nome));
    MarcarLinhas(grade, {}, false);
    MarcarLinhas(grade, {linha}, true);
    ExecutarFerramenta(nome);
  }

  // Where the screen's form places a grid: "left", "right" (beside the left
  // one), "bottom" (across below them); "" one below the other.
  virtual std::string PosicaoGrade(std::string_view) const { return {}; }
  // The row the person focused in a grid (from 0 among the rows shown; -1
  // none). The face sends it as the person moves in the grid.
  virtual int LinhaFocada(std::string_view) const { return -1; }
  // Throws std::out_of_range for a grid or row not there.
  virtual void FocarLinha(std::string_view grade, int linha) {
    throw std::out_of_range("Linha " + std::to_string(linha + 1) + " inexistente na grade " + std::string(grade));
  }
  // Whether the person may delete a grid's rows, and the deletion (from 0):
  // std::logic_error where the grid does not allow it.
  virtual bool GradeIncluiLinhas(std::string_view) const { return false; }
  // A new row typed field by field (each column must be typed) and posted to
  // the grid's own data; a field's refusal comes as its message (EnField)
  // and the row is dropped.
  virtual void IncluirLinha(std::string_view grade, const std::vector<std::pair<std::string, std::string>>&) {
    throw std::logic_error("A grade " + std::string(grade) + " não permite incluir linhas");
  }
  virtual bool GradeExcluiLinhas(std::string_view) const { return false; }
  virtual void ExcluirLinha(std::string_view grade, int) {
    throw std::logic_error("A grade " + std::string(grade) + " não permite excluir linhas");
  }
};

}  // namespace fw
