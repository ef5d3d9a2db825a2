#pragma once
// The workbook of the spreadsheet modules: pages in order, each cell its
// text (a formula when it starts with "=") and its computed value, row
// heights, column widths, the defined names ("Empresas" -> "Modelo!B1" or
// "Modelo!A1:C3") and the active page; the row operations the modules use
// (insert, copy a block into a stream and paste it, delete, freeze); and the
// workbook's own file, JSON:
//   {"paginas":[{"nome":"Modelo","celulas":{"A1":"texto ou =fórmula"},
//     "alturas":{"3":18},"larguras":{"A":80}}],"nomes":{"Empresas":"Modelo!B1"},"ativa":0}
// (rows counted from 1 as shown), read strictly: a malformed file is refused
// naming its position or the item at fault.
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nReferenciasFormula_U.h"

namespace report {

enum class TnTipoValorCelula { Vazio, Numero, Texto, Logico, Erro };

// A computed value; an error keeps the engine's text ("#VALUE!", "#REF!", ...).
struct TnValorCelula {
  TnTipoValorCelula tipo = TnTipoValorCelula::Vazio;
  double numero = 0;
  std::string texto;  // a text, or an error's text
  bool logico = false;

  static TnValorCelula Numero(double n) { return {TnTipoValorCelula::Numero, n, {}, false}; }
  static TnValorCelula Texto(std::string t) { return {TnTipoValorCelula::Texto, 0, std::move(t), false}; }
  static TnValorCelula Logico(bool b) { return {TnTipoValorCelula::Logico, 0, {}, b}; }
  static TnValorCelula Erro(std::string t) { return {TnTipoValorCelula::Erro, 0, std::move(t), false}; }
  bool EhErro() const { return tipo == TnTipoValorCelula::Erro; }
  bool EhVazio() const { return tipo == TnTipoValorCelula::Vazio; }
  // As shown: a number with a decimal point and no grouping (14, 10.03), a
  // text as it is, TRUE/FALSE, an error as its text.
  std::string Exibir() const;
};

// A number written as Exibir writes it.
std::string NumeroComoTexto(double n);

// A typed text's own value: a number written with a decimal point ("14",
// "10.03") is a number, a text after a leading apostrophe is that text,
// anything else a text.
TnValorCelula ValorDeTexto(const std::string& texto);

struct TnCelula {
  std::string texto;
  TnValorCelula valor;
  bool EhFormula() const { return !texto.empty() && texto[0] == '='; }
};

// A cell's place on its page, zero-based; ordered by row, then column.
using TnPosicaoCelula = std::pair<int, int>;

class TnPagina {
 public:
  explicit TnPagina(std::string nome) : nome_(std::move(nome)) {}

  const std::string& Nome() const { return nome_; }
  void SetNome(std::string nome) { nome_ = std::move(nome); }

  const std::map<TnPosicaoCelula, TnCelula>& Celulas() const { return celulas_; }
  std::map<TnPosicaoCelula, TnCelula>& Celulas() { return celulas_; }
  TnCelula* Celula(int linha, int coluna);
  const TnCelula* Celula(int linha, int coluna) const;
  // Writes a cell's text; its value is computed by the next recalculation
  // (a text that is no formula is its own value). An empty text clears it.
  void DefinirTexto(int linha, int coluna, std::string texto);
  std::string Texto(int linha, int coluna) const;
  // The last row and column holding a cell; -1 on an empty page.
  int UltimaLinha() const;
  int UltimaColuna() const;

  std::map<int, double>& Alturas() { return alturas_; }
  const std::map<int, double>& Alturas() const { return alturas_; }
  std::map<int, double>& Larguras() { return larguras_; }
  const std::map<int, double>& Larguras() const { return larguras_; }
  std::optional<double> Altura(int linha) const;

  // `quantidade` whole rows before row `linha`, each `altura` high (none:
  // the default); the cells below and every reference to them move down.
  void InserirLinhas(int linha, int quantidade, std::optional<double> altura = std::nullopt);
  // Rows `linha` to `linha + quantidade - 1` removed; references into them
  // become "#REF!", those below move up.
  void ExcluirLinhas(int linha, int quantidade);
  // Rows `primeira` to `ultima`, every column, into the stream (the
  // clipboard); ColarLinhas pastes a copied block with its first row at
  // `linha`, its relative references moved by the rows' offset, its "$"
  // parts kept, the cells of the rows it covers replaced.
  void CopiarLinhas(int primeira, int ultima, std::ostream& destino) const;
  void ColarLinhas(std::istream& origem, int linha);
  // Every formula replaced by its value.
  void TirarFormulas();

 private:
  std::string nome_;
  std::map<TnPosicaoCelula, TnCelula> celulas_;
  std::map<int, double> alturas_;
  std::map<int, double> larguras_;
};

// Where a defined name points: a page and a cell or a range.
struct TnLocalNome {
  int pagina = -1;
  TnReferencia inicio;
  TnReferencia fim;  // the same cell for a single-cell name
};

class TnPastaTrabalho {
 public:
  std::vector<TnPagina>& Paginas() { return paginas_; }
  const std::vector<TnPagina>& Paginas() const { return paginas_; }
  // The page's index; -1 when there is none of that name (any case).
  int IndicePagina(std::string_view nome) const;
  TnPagina* AcharPagina(std::string_view nome);
  TnPagina& AdicionarPagina(std::string nome);
  void ExcluirPagina(int indice);

  // Defined names in their order of definition.
  const std::vector<std::pair<std::string, std::string>>& Nomes() const { return nomes_; }
  void DefinirNome(std::string nome, std::string local);
  // The name's place (any case); nothing when it is not defined or names a
  // page or an address that does not exist.
  std::optional<TnLocalNome> AcharNome(std::string_view nome) const;

  int Ativa() const { return ativa_; }
  void SetAtiva(int indice) { ativa_ = indice; }

 private:
  std::vector<TnPagina> paginas_;
  std::vector<std::pair<std::string, std::string>> nomes_;
  int ativa_ = 0;
};

// The workbook file. Throws std::invalid_argument naming the position
// ("posição 17") or the item at fault.
TnPastaTrabalho LerPastaJSON(std::string_view texto);
std::string GravarPastaJSON(const TnPastaTrabalho& pasta);

}  // namespace report

namespace fw {
class TnDM;
}  // namespace fw

namespace report {

// The workbook control of a spreadsheet module: its workbook and its tag,
// the module running on it (null when none), through which the cell
// functions find the module.
class TnControlePasta {
 public:
  TnPastaTrabalho& Pasta() { return pasta_; }
  const TnPastaTrabalho& Pasta() const { return pasta_; }
  void SetPasta(TnPastaTrabalho pasta) { pasta_ = std::move(pasta); }
  fw::TnDM* Tag() const { return tag_; }
  void SetTag(fw::TnDM* tag) { tag_ = tag; }

 private:
  TnPastaTrabalho pasta_;
  fw::TnDM* tag_ = nullptr;
};

}  // namespace report
