#pragma once
// The cell functions a workbook's formulas may call beyond the engine's own:
// each added once at library load with its name (matched without regard to
// case), evaluation procedure, parameter information, result kind, function
// type and a fixed identifier; nothing is removed. The engine hands the
// procedure the formula result (the page and cell being evaluated, where
// the value goes) and the arguments.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nPastaTrabalho_U.h"

namespace report {

// The parameter kinds of the information procedure.
inline constexpr int kParametroValorOpcional = 3;  // an optional single value
inline constexpr int kParametroVetorOpcional = 4;  // an optional array or range
// The result's error codes; 3 is the value error, shown "#VALUE!".
inline constexpr int kErroValor = 3;

// One argument as the formula gave it: missing, a single value or an array
// (a range's rows).
struct TnArgumentoFuncao {
  bool presente = false;
  TnValorCelula valor;
  std::optional<std::vector<std::vector<TnValorCelula>>> vetor;
};
using TnParametrosFuncao = std::vector<TnArgumentoFuncao>;

// The string and numeric argument extractions: the argument's text (empty
// when missing or empty; an array gives its first value) and its number (a
// text read as a number with a decimal point or comma; 0 when missing or
// empty). A text that is no number fails with std::invalid_argument.
std::string ParametroTexto(const TnParametrosFuncao& parametros, std::size_t indice);
double ParametroNumero(const TnParametrosFuncao& parametros, std::size_t indice);

// The formula being evaluated and the value it takes: exactly one value
// (a text or a number) or an error code.
class TnResultadoFormula {
 public:
  TnResultadoFormula(TnControlePasta* controle, TnPagina* pagina, int linha, int coluna)
      : controle_(controle), pagina_(pagina), linha_(linha), coluna_(coluna) {}

  // The page that owns the formula; throws when it has none.
  TnPagina& Pagina() const;
  // The workbook control of a page of this result; throws when it has none.
  TnControlePasta& ControleDe(const TnPagina& pagina) const;
  int Linha() const { return linha_; }
  int Coluna() const { return coluna_; }

  // A second value or an error after a value fails with std::logic_error.
  void AdicionarValor(TnValorCelula valor);
  void AdicionarTexto(std::string texto) { AdicionarValor(TnValorCelula::Texto(std::move(texto))); }
  void AdicionarNumero(double numero) { AdicionarValor(TnValorCelula::Numero(numero)); }
  void SetErro(int codigo);
  // What the cell shows: the value, or the error's text; "#VALUE!" for a
  // procedure that added nothing.
  TnValorCelula Valor() const;

 private:
  TnControlePasta* controle_;
  TnPagina* pagina_;
  int linha_;
  int coluna_;
  std::optional<TnValorCelula> valor_;
  int erro_ = 0;
};

using TnProcAvaliacaoFuncao = std::function<void(TnResultadoFormula&, const TnParametrosFuncao&)>;
// Gives the parameter count and the kind of each.
using TnProcInfoParametros = std::function<void(int& contagem, std::vector<int>& tipos)>;

struct TnFuncaoPlanilha {
  std::string nome;
  TnProcAvaliacaoFuncao avaliar;
  int tipoResultado = 0;
  int tipoFuncao = 0;
  int identificador = 0;
  int contagem = 0;
  std::vector<int> tiposParametros;
};

class TnRepositorioFuncoesPlanilha {
 public:
  // Refuses (std::invalid_argument) a name or an identifier already there.
  void Add(std::string nome, TnProcAvaliacaoFuncao avaliar, const TnProcInfoParametros& info, int tipoResultado,
           int tipoFuncao, int identificador);
  const TnFuncaoPlanilha* Achar(std::string_view nome) const;
  const TnFuncaoPlanilha* AcharPorIdentificador(int identificador) const;
  const std::vector<TnFuncaoPlanilha>& Funcoes() const { return funcoes_; }

 private:
  std::vector<TnFuncaoPlanilha> funcoes_;
};

// The repository the libraries add their functions to, one per process
// like the class registry.
TnRepositorioFuncoesPlanilha& RepositorioFuncoesPlanilha();

}  // namespace report
