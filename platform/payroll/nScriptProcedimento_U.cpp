/*
 * Compiles a payroll procedure written in a small Pascal-like language and runs it against a
 * calculation. Compilar reads the text into lexemes and parses them into a tree of commands and
 * expressions; Executar walks that tree with a fresh TnExecucao, which holds the variables, the
 * three results and the step count. Variables, results and built-in functions are bound while
 * parsing, and other names are asked of ITnContextoCalculo during the run. Script errors travel as
 * ErroScript and leave as EnScript with the procedure number, while exceptions of the calculation
 * pass through.
 */
#include "nScriptProcedimento_U.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <variant>
#include <vector>

#include "nCatalogoFormula_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/expressions/nLeitorLexico_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nValoresFolha_U.h"

namespace fw::folha {

EnScript::EnScript(int procedimento_, int linha_, int coluna_, const std::string& problema_)
    : std::runtime_error("Procedimento " + std::to_string(procedimento_) + ": " + problema_ + " (linha " +
                         std::to_string(linha_) + ", coluna " + std::to_string(coluna_) + ")"),
      procedimento(procedimento_),
      linha(linha_),
      coluna(coluna_),
      problema(problema_) {}

namespace {

// Deeper nesting than any real procedure needs; it keeps the parser's and the
// evaluator's recursion far from the stack's end.
constexpr int kAninhamentoMaximo = 256;
// Left-leaning chains ("a + b + c + ...") grow the tree without recursion in
// the parser; the evaluator still walks them recursively.
constexpr int kProfundidadeMaxima = 2048;
// "s := s + s" in a loop would otherwise eat the memory long before the step limit.
constexpr std::size_t kTamanhoMaximoTexto = std::size_t{1} << 20;

// Both counts start at 1, and columns count characters, so an accented letter moves the column by
// one.
struct TnPos {
  int linha = 1;
  int coluna = 1;
};

// A script error before the procedure number is known to the thrower; it is
// deliberately not a std::exception, so the guards around arithmetic never
// catch it.
struct ErroScript {
  TnPos pos;
  std::string problema;
};

// Being [[noreturn]], it can end a function that must return a value, as the converters below do.
[[noreturn]] void Falhar(const TnPos& pos, std::string problema) { throw ErroScript{pos, std::move(problema)}; }

// ---------------------------------------------------------------- values

using TnValorScript = std::variant<TnDecimal, std::string, TnDataHora, bool>;

// The order is that of the names in NomeTipoVariavel, which are picked by the enum's value.
enum class TnTipoVariavel : std::uint8_t { Numero, Inteiro, Texto, Logico, Data };

// The names follow the order of the alternatives in TnValorScript, because index() picks them; a
// new or moved alternative needs the same change here.
std::string NomeTipo(const TnValorScript& v) {
  static constexpr const char* kNomes[] = {"número", "texto", "data", "valor lógico"};
  return kNomes[v.index()];
}

// Gives the value part of the type errors, such as "texto 'abc'". A date shows its time only when
// it is not midnight.
std::string Descrever(const TnValorScript& v) {
  struct Visitante {
    std::string operator()(const TnDecimal& d) const { return d.ParaTexto(); }
    std::string operator()(const std::string& s) const { return "'" + s + "'"; }
    std::string operator()(const TnDataHora& d) const {
      return d.MilissegundosDoDia() == 0 ? d.Data().ParaTextoBR() : d.ParaTextoBR();
    }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
  };
  return NomeTipo(v) + " " + std::visit(Visitante{}, v);
}

// 2.500 is 2500 units at scale 3; it loses two zeros and stops at 25 units, scale 1. At scale 0
// the loop ends, so 100 keeps its zeros.
TnDecimal SemZerosADireita(TnDecimal d) {
  while (d.Escala() > 0 && d.Unidades() % 10 == 0) d = d.Arredondar(d.Escala() - 1);
  return d;
}

bool EhInteiro(const TnDecimal& d) { return d == d.Arredondar(0, TnArredondamento::Truncar); }

const TnData& DataMinima() {
  static const TnData d = TnData::DeAnoMesDia(1, 1, 1);
  return d;
}
const TnData& DataMaxima() {
  static const TnData d = TnData::DeAnoMesDia(9999, 12, 31);
  return d;
}

// A date as the host counts it: days since 30/12/1899, the time as a fraction.
TnDecimal SerialDeData(const TnDataHora& d) {
  // Noon on 01/01/1900 gives 2.5: two whole days after 30/12/1899 and half a day.
  return TnDecimal(d.Milissegundos()).Dividir(TnDecimal(TnDataHora::kMsDia), kEscalaCalculo);
}

// The range is checked on the day count first, so the product below cannot overflow.
TnDataHora DataDeSerial(const TnDecimal& serial, const TnPos& pos) {
  // The upper bound is the day after the last one, exclusive, so the hours of 31/12/9999 are still
  // accepted.
  if (serial < TnDecimal(DataMinima().Dias()) || serial >= TnDecimal(DataMaxima().Dias() + 1))
    Falhar(pos, "data fora do intervalo de 01/01/0001 a 31/12/9999: " + serial.ParaTexto());
  const TnDecimal ms = (serial * TnDecimal(TnDataHora::kMsDia)).Arredondar(0);
  // Rounding to whole milliseconds can carry a serial just below the bound to the next midnight;
  // the min below holds it at the last millisecond of 31/12/9999.
  const std::int64_t maximo = (std::int64_t{DataMaxima().Dias()} + 1) * TnDataHora::kMsDia - 1;
  return TnDataHora::DeMilissegundos(std::min(ms.ParaInt64(), maximo));
}

// Returns a reference into v, so the variant must outlive its use. The text in `onde` opens the
// error message and names who asked for the number.
const TnDecimal& ComoNumero(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  if (const auto* d = std::get_if<TnDecimal>(&v)) return *d;
  Falhar(pos, std::string(onde) + " espera um número e recebeu " + Descrever(v));
}

// A fraction is refused, not rounded. The limit of 2^53 on either side, itself accepted, keeps the
// value well inside 64 bits before ParaInt64.
std::int64_t ComoInteiro(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  const TnDecimal& d = ComoNumero(v, pos, onde);
  if (!EhInteiro(d)) Falhar(pos, std::string(onde) + " espera um número inteiro e recebeu " + Descrever(v));
  if (d < TnDecimal(-(std::int64_t{1} << 53)) || d > TnDecimal(std::int64_t{1} << 53))
    Falhar(pos, std::string(onde) + ": número inteiro fora do alcance " + d.ParaTexto());
  return d.ParaInt64();
}

// -2147483648 is refused although an int can hold it, which makes the range the same on both sides
// of zero.
int ComoInt(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  const std::int64_t n = ComoInteiro(v, pos, onde);
  if (n < -2147483647 || n > 2147483647) Falhar(pos, std::string(onde) + ": número fora do alcance " + std::to_string(n));
  return static_cast<int>(n);
}

// Numbers are not turned into text on their own; the script has to call IntToStr or FloatToStr.
const std::string& ComoTextoScript(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  Falhar(pos, std::string(onde) + " espera um texto e recebeu " + Descrever(v));
}

// No number stands for true or false, so "if 1 then" fails here.
bool ComoLogico(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  Falhar(pos, std::string(onde) + " espera um valor lógico e recebeu " + Descrever(v));
}

// Dates and numbers mix as the host's date-times do: a number is a day count.
TnDataHora ComoDataScript(const TnValorScript& v, const TnPos& pos, std::string_view onde) {
  // A text is never read as a date; only a date or a day count within DataDeSerial's range passes.
  if (const auto* d = std::get_if<TnDataHora>(&v)) return *d;
  if (const auto* n = std::get_if<TnDecimal>(&v)) return DataDeSerial(*n, pos);
  Falhar(pos, std::string(onde) + " espera uma data e recebeu " + Descrever(v));
}

// Widens the calculation's plain date to a date with time, since the script knows a single date
// kind.
TnValorScript DeValorCalculo(const TnValorCalculo& v) {
  struct Visitante {
    TnValorScript operator()(const TnDecimal& d) const { return d; }
    TnValorScript operator()(const std::string& s) const { return s; }
    TnValorScript operator()(const TnData& d) const { return TnDataHora(d); }
    TnValorScript operator()(bool b) const { return b; }
  };
  return std::visit(Visitante{}, v);
}

// The calculation's values carry dates without time: the date part goes.
TnValorCalculo ParaValorCalculo(const TnValorScript& v) {
  struct Visitante {
    TnValorCalculo operator()(const TnDecimal& d) const { return d; }
    TnValorCalculo operator()(const std::string& s) const { return s; }
    TnValorCalculo operator()(const TnDataHora& d) const { return d.Data(); }
    TnValorCalculo operator()(bool b) const { return b; }
  };
  return std::visit(Visitante{}, v);
}

// The size is counted in bytes, 1048576 at most. Somar calls it after each joining of two texts,
// the step through which a loop could double a text again and again.
void ExigirTamanho(const std::string& s, const TnPos& pos) {
  if (s.size() > kTamanhoMaximoTexto)
    Falhar(pos, "texto com mais de " + std::to_string(kTamanhoMaximoTexto) + " bytes");
}

// ---------------------------------------------------------------- run state

enum class TnFluxo : std::uint8_t { Seguir, Sair, Interromper, Continuar };

// A variable is known by its position in the program's list. The name is kept in the spelling of
// the declaration, for messages.
struct TnVariavel {
  std::string nome;
  TnTipoVariavel tipo;
};

// What changes during a run lives here and the tree's nodes stay const, so one compiled program
// can serve many runs. `variaveis` is indexed by slot, `resultados` in the order of kResultados.
struct TnExecucao {
  ITnContextoCalculo& contexto;
  std::vector<TnValorScript> variaveis;
  // An empty entry means that no such result was given. Reading it yields 0 but does not fill it,
  // so the caller can still tell "not set" from zero.
  std::array<std::optional<TnDecimal>, 3> resultados;
  std::uint64_t passos = 0;
  std::uint64_t limite;

  // A limit of 1000 lets 1000 steps pass and fails on the next. Commands count one in Rodar and
  // loops one more per repetition, so a loop with an empty body is stopped too.
  void Passo(const TnPos& pos) {
    if (++passos > limite) Falhar(pos, "execução interrompida após " + std::to_string(limite) + " passos");
  }
};

// Number and integer variables share the default branch, as both are held as TnDecimal.
TnValorScript ValorInicial(TnTipoVariavel tipo) {
  switch (tipo) {
    case TnTipoVariavel::Texto: return std::string();
    case TnTipoVariavel::Logico: return false;
    case TnTipoVariavel::Data: return TnDataHora();
    default: return TnDecimal(0);
  }
}

const char* NomeTipoVariavel(TnTipoVariavel tipo) {
  static constexpr const char* kNomes[] = {"Double", "Integer", "String", "Boolean", "TDateTime"};
  return kNomes[static_cast<int>(tipo)];
}

// What an assignment stores: the value in the variable's own type.
TnValorScript ConverterParaTipo(TnTipoVariavel tipo, TnValorScript v, const TnPos& pos, const std::string& nome) {
  // Reads like "a variável 'x' (Integer)" and becomes the start of a conversion error.
  const std::string onde = "a variável '" + nome + "' (" + NomeTipoVariavel(tipo) + ")";
  switch (tipo) {
    case TnTipoVariavel::Numero:
      // A date stored in a Double becomes its day count. An Integer variable refuses the same
      // date, because ComoInteiro takes numbers only.
      if (const auto* d = std::get_if<TnDataHora>(&v)) return SerialDeData(*d);
      return ComoNumero(v, pos, onde);
    // 2.5 fails here and is not cut; the script has to call Trunc or Round first.
    case TnTipoVariavel::Inteiro: return TnDecimal(ComoInteiro(v, pos, onde));
    // Called for its type check alone; the text is then returned as it came.
    case TnTipoVariavel::Texto: ComoTextoScript(v, pos, onde); return v;
    case TnTipoVariavel::Logico: return ComoLogico(v, pos, onde);
    case TnTipoVariavel::Data: return ComoDataScript(v, pos, onde);
  }
  return v;
}

// ---------------------------------------------------------------- tree

struct TnExpr {
  // Kept for errors found during a run, when the lexemes are gone.
  TnPos pos;
  // The height of the subtree, 1 for a leaf. NovoExpr sets and limits it, because both Avaliar and
  // the destruction of the tree recurse that deep.
  int profundidade = 1;
  virtual ~TnExpr() = default;
  virtual TnValorScript Avaliar(TnExecucao& ex) const = 0;
};
using TnPExpr = std::unique_ptr<TnExpr>;

struct TnLiteral final : TnExpr {
  TnValorScript valor;
  TnValorScript Avaliar(TnExecucao&) const override { return valor; }
};

// The slot needs no range check: the parser takes it from the program's variable list, and
// Executar fills ex.variaveis from the same list in the same order.
struct TnLerVariavel final : TnExpr {
  int slot = 0;
  TnValorScript Avaliar(TnExecucao& ex) const override { return ex.variaveis[slot]; }
};

// An unset result reads as 0, so Inc(ResultadoValor) on an empty result computes 0 + 1 and stores
// 1.
struct TnLerResultado final : TnExpr {
  int indice = 0;
  TnValorScript Avaliar(TnExecucao& ex) const override { return ex.resultados[indice].value_or(TnDecimal(0)); }
};

// A name the script does not own: a "v" variable of the calculation, a custom
// formula field, or a function of the calculation without arguments.
struct TnNomeExterno final : TnExpr {
  std::string nome;
  std::optional<std::string> variavel;  // the calculation's variable a "v" name asks for
  TnValorScript Avaliar(TnExecucao& ex) const override {
    // A calculation variable is tried first, then a custom field under the full name, then a
    // function. A name that merely begins with "v" and matches no variable therefore still reaches
    // the other two.
    if (variavel)
      if (std::optional<TnDecimal> v = ex.contexto.Variavel(*variavel)) return *v;
    if (std::optional<TnDecimal> v = ex.contexto.CampoPersonalizado(nome)) return *v;
    if (std::optional<TnValorCalculo> v = ex.contexto.Funcao(nome, {})) return DeValorCalculo(*v);
    // Unknown names come to light only when they are evaluated, so one in a branch that is not
    // taken raises nothing.
    Falhar(pos, "identificador desconhecido '" + nome + "'");
  }
};

// Evaluates from left to right; the first argument that fails keeps the later ones from being
// evaluated.
std::vector<TnValorScript> AvaliarTodos(const std::vector<TnPExpr>& args, TnExecucao& ex) {
  std::vector<TnValorScript> valores;
  valores.reserve(args.size());
  for (const TnPExpr& a : args) valores.push_back(a->Avaliar(ex));
  return valores;
}

using TnImplementacao = TnValorScript (*)(TnExecucao&, std::span<const TnValorScript>, const TnPos&);

// The parser checks the argument count against `minimo` and `maximo`, so an implementation may
// index its span without looking at the size.
struct TnFuncaoInterna {
  const char* nome;
  int minimo;
  int maximo;
  TnImplementacao fazer;
  bool daCalculo;  // asks the calculation: its errors pass through untouched
};

struct TnChamadaInterna final : TnExpr {
  const TnFuncaoInterna* funcao = nullptr;
  std::vector<TnPExpr> args;
  TnValorScript Avaliar(TnExecucao& ex) const override {
    // The arguments are evaluated outside the try. An exception the calculation throws inside one
    // of them would otherwise be reported as an error of this function.
    const std::vector<TnValorScript> valores = AvaliarTodos(args, ex);
    if (funcao->daCalculo) return funcao->fazer(ex, valores, pos);
    try {
      return funcao->fazer(ex, valores, pos);
    } catch (const std::exception& e) {  // overflow or a date out of range in our own arithmetic
      Falhar(pos, std::string(funcao->nome) + ": " + e.what());
    }
  }
};

// Asks the calculation for a function the script does not own. Dates lose their time on the way
// out, and an empty answer means that the calculation knows no such function.
struct TnChamadaExterna final : TnExpr {
  std::string nome;
  std::vector<TnPExpr> args;
  TnValorScript Avaliar(TnExecucao& ex) const override {
    std::vector<TnValorCalculo> valores;
    valores.reserve(args.size());
    for (const TnPExpr& a : args) valores.push_back(ParaValorCalculo(a->Avaliar(ex)));
    if (std::optional<TnValorCalculo> v = ex.contexto.Funcao(nome, valores)) return DeValorCalculo(*v);
    Falhar(pos, "função desconhecida '" + nome + "'");
  }
};

// The order is that of the texts in TextoOperador, which are read by index. "and" and "or" are
// absent because TnLogico handles them and may skip their right side.
enum class TnOperador : std::uint8_t {
  Mais, Menos, Vezes, Barra, Div, Mod, Xor, Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual
};

const char* TextoOperador(TnOperador op) {
  static constexpr const char* kTextos[] = {"+", "-", "*", "/", "div", "mod", "xor", "=", "<>", "<", "<=", ">", ">="};
  return kTextos[static_cast<int>(op)];
}

[[noreturn]] void FalharOperandos(TnOperador op, const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  Falhar(pos, std::string("tipos incompatíveis em '") + TextoOperador(op) + "': " + Descrever(a) + " e " + Descrever(b));
}

// Adds two numbers, joins two texts or moves a date by days, with the number on either side:
// 31/01/2024 + 1 gives 01/02/2024. Two dates have no sum, and a text does not join a number.
TnValorScript Somar(const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  const auto* na = std::get_if<TnDecimal>(&a);
  const auto* nb = std::get_if<TnDecimal>(&b);
  if (na && nb) return *na + *nb;
  const auto* sa = std::get_if<std::string>(&a);
  const auto* sb = std::get_if<std::string>(&b);
  if (sa && sb) {
    std::string s = *sa + *sb;
    ExigirTamanho(s, pos);
    return s;
  }
  const auto* da = std::get_if<TnDataHora>(&a);
  const auto* db = std::get_if<TnDataHora>(&b);
  if (da && nb) return DataDeSerial(SerialDeData(*da) + *nb, pos);
  if (na && db) return DataDeSerial(*na + SerialDeData(*db), pos);
  FalharOperandos(TnOperador::Mais, a, b, pos);
}

// A date less a number goes back by days, and a date less a date gives the days between:
// 10/03/2024 - 01/03/2024 is 9. A number less a date is refused.
TnValorScript Subtrair(const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  const auto* na = std::get_if<TnDecimal>(&a);
  const auto* nb = std::get_if<TnDecimal>(&b);
  if (na && nb) return *na - *nb;
  const auto* da = std::get_if<TnDataHora>(&a);
  const auto* db = std::get_if<TnDataHora>(&b);
  if (da && nb) return DataDeSerial(SerialDeData(*da) - *nb, pos);
  // Without the trailing zeros, the difference of two midnights is held as a plain whole number.
  if (da && db) return SemZerosADireita(SerialDeData(*da) - SerialDeData(*db));
  FalharOperandos(TnOperador::Menos, a, b, pos);
}

// The check shared by "div" and "mod": 7.5 div 2 is refused, not cut to 7 first, and a zero
// divisor gets its own message before any division.
std::pair<TnDecimal, TnDecimal> Inteiros(TnOperador op, const TnValorScript& a, const TnValorScript& b,
                                         const TnPos& pos) {
  const auto* na = std::get_if<TnDecimal>(&a);
  const auto* nb = std::get_if<TnDecimal>(&b);
  if (!na || !nb || !EhInteiro(*na) || !EhInteiro(*nb))
    Falhar(pos, std::string("'") + TextoOperador(op) + "' espera números inteiros e recebeu " + Descrever(a) + " e " +
                    Descrever(b));
  if (nb->EhZero()) Falhar(pos, "divisão inteira por zero");
  return {*na, *nb};
}

// Cuts toward zero: 7 div 2 is 3 and -7 div 2 is -3.
TnDecimal DivInteira(const TnDecimal& a, const TnDecimal& b) { return a.Dividir(b, 0, TnArredondamento::Truncar); }

// -1, 0 or 1; the kinds must match, but a date and a number compare as day counts.
int Comparar(TnOperador op, const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  // Brings the int of string::compare and the orderings of <=> to the same three values.
  auto sinal = [](auto ordem) { return ordem < 0 ? -1 : (ordem > 0 ? 1 : 0); };
  if (a.index() == b.index()) {
    // Texts are compared byte by byte, so case matters and 'B' comes before 'a'.
    if (const auto* s = std::get_if<std::string>(&a)) return sinal(s->compare(std::get<std::string>(b)));
    if (const auto* d = std::get_if<TnDataHora>(&a)) return sinal(*d <=> std::get<TnDataHora>(b));
    if (const auto* l = std::get_if<bool>(&a)) return sinal(*l <=> std::get<bool>(b));
    return sinal(std::get<TnDecimal>(a) <=> std::get<TnDecimal>(b));
  }
  const bool numerosOuDatas = !std::holds_alternative<std::string>(a) && !std::holds_alternative<bool>(a) &&
                              !std::holds_alternative<std::string>(b) && !std::holds_alternative<bool>(b);
  if (!numerosOuDatas) FalharOperandos(op, a, b, pos);
  // Only a date and a number are left here. The time counts as a fraction, so a date equals the
  // whole number of its day only at midnight.
  auto serial = [](const TnValorScript& v) {
    if (const auto* d = std::get_if<TnDataHora>(&v)) return SerialDeData(*d);
    return std::get<TnDecimal>(v);
  };
  return sinal(serial(a) <=> serial(b));
}

TnValorScript Operar(TnOperador op, const TnValorScript& a, const TnValorScript& b, const TnPos& pos) {
  switch (op) {
    case TnOperador::Mais: return Somar(a, b, pos);
    case TnOperador::Menos: return Subtrair(a, b, pos);
    case TnOperador::Vezes:
      if (!std::holds_alternative<TnDecimal>(a) || !std::holds_alternative<TnDecimal>(b)) FalharOperandos(op, a, b, pos);
      return std::get<TnDecimal>(a) * std::get<TnDecimal>(b);
    case TnOperador::Barra:
      if (!std::holds_alternative<TnDecimal>(a) || !std::holds_alternative<TnDecimal>(b)) FalharOperandos(op, a, b, pos);
      // Whole operands are not divided as integers: 10 / 4 is 2.5, worked out at the scale
      // kEscalaCalculo.
      return std::get<TnDecimal>(a).Dividir(std::get<TnDecimal>(b), kEscalaCalculo);
    case TnOperador::Div: {
      auto [x, y] = Inteiros(op, a, b, pos);
      return DivInteira(x, y);
    }
    case TnOperador::Mod: {
      auto [x, y] = Inteiros(op, a, b, pos);
      // The remainder takes the sign of the dividend: -7 mod 2 is -7 - 2 * (-3) = -1.
      return x - y * DivInteira(x, y);
    }
    case TnOperador::Xor:
      if (!std::holds_alternative<bool>(a) || !std::holds_alternative<bool>(b)) FalharOperandos(op, a, b, pos);
      return std::get<bool>(a) != std::get<bool>(b);
    case TnOperador::Igual: return Comparar(op, a, b, pos) == 0;
    case TnOperador::Diferente: return Comparar(op, a, b, pos) != 0;
    case TnOperador::Menor: return Comparar(op, a, b, pos) < 0;
    case TnOperador::MenorIgual: return Comparar(op, a, b, pos) <= 0;
    case TnOperador::Maior: return Comparar(op, a, b, pos) > 0;
    case TnOperador::MaiorIgual: return Comparar(op, a, b, pos) >= 0;
  }
  // Each operator of the enum returns above; this only gives the function a value after the
  // switch.
  return false;
}

struct TnBinario final : TnExpr {
  TnOperador op{};
  TnPExpr esquerda, direita;
  TnValorScript Avaliar(TnExecucao& ex) const override {
    // Both sides are evaluated, left first, before the try, so that an exception the calculation
    // throws in an operand is not relabelled as a result out of range. The try covers the
    // arithmetic alone.
    const TnValorScript a = esquerda->Avaliar(ex);
    const TnValorScript b = direita->Avaliar(ex);
    try {
      return Operar(op, a, b, pos);
    } catch (const std::exception& e) {  // a result past the decimals' range
      Falhar(pos, std::string("resultado fora do alcance em '") + TextoOperador(op) + "': " + e.what());
    }
  }
};

// "and" and "or" stop as soon as the left side decides.
struct TnLogico final : TnExpr {
  bool conjuncao = true;
  TnPExpr esquerda, direita;
  TnValorScript Avaliar(TnExecucao& ex) const override {
    const char* nome = conjuncao ? "'and'" : "'or'";
    const bool a = ComoLogico(esquerda->Avaliar(ex), pos, nome);
    // One test serves both operators: "false and x" returns false because false differs from true,
    // and "true or x" returns true because true differs from false. In either case x is not
    // evaluated, so an error in it stays unseen.
    if (a != conjuncao) return a;
    return ComoLogico(direita->Avaliar(ex), pos, nome);
  }
};

struct TnUnario final : TnExpr {
  char op = '-';  // '-', '+' or 'n' (not)
  TnPExpr operando;
  TnValorScript Avaliar(TnExecucao& ex) const override {
    const TnValorScript v = operando->Avaliar(ex);
    if (op == 'n') return !ComoLogico(v, pos, "'not'");
    const TnDecimal& d = ComoNumero(v, pos, op == '-' ? "o sinal '-'" : "o sinal '+'");
    return op == '-' ? -d : d;
  }
};

// ---------------------------------------------------------------- commands

struct TnComando {
  TnPos pos;
  virtual ~TnComando() = default;
  // Through a TnPComando this is the only way to run a command, as Executar is protected in the
  // base. No caller can thus skip the step count.
  TnFluxo Rodar(TnExecucao& ex) const {
    ex.Passo(pos);
    return Executar(ex);
  }

 protected:
  virtual TnFluxo Executar(TnExecucao& ex) const = 0;
};
using TnPComando = std::unique_ptr<TnComando>;

// Stops at the first command whose flow is not Seguir and hands that flow up. This is how an
// "exit" deep inside nested blocks reaches the end of the procedure.
TnFluxo RodarLista(const std::vector<TnPComando>& lista, TnExecucao& ex) {
  for (const TnPComando& c : lista)
    if (const TnFluxo f = c->Rodar(ex); f != TnFluxo::Seguir) return f;
  return TnFluxo::Seguir;
}

// An error is reported at the position of the condition, not at that of the keyword.
bool Condicao(const TnPExpr& e, TnExecucao& ex, const char* onde) { return ComoLogico(e->Avaliar(ex), e->pos, onde); }

struct TnBloco final : TnComando {
  std::vector<TnPComando> comandos;
  TnFluxo Executar(TnExecucao& ex) const override { return RodarLista(comandos, ex); }
};

// Where an assignment stores: a declared variable or one of the results.
struct TnAlvo {
  // Chooses the store `indice` refers to: ex.resultados when true, ex.variaveis when false.
  bool resultado = false;
  int indice = 0;
  std::string nome;
  TnTipoVariavel tipo = TnTipoVariavel::Numero;
};

void Guardar(const TnAlvo& alvo, TnValorScript v, TnExecucao& ex, const TnPos& pos) {
  // The conversion comes first, so a failed assignment leaves the old value in place. Results have
  // the type Numero, which always converts to a TnDecimal, so the std::get below holds.
  TnValorScript convertido = ConverterParaTipo(alvo.tipo, std::move(v), pos, alvo.nome);
  if (alvo.resultado)
    ex.resultados[alvo.indice] = std::get<TnDecimal>(convertido);
  else
    ex.variaveis[alvo.indice] = std::move(convertido);
}

struct TnAtribuicao final : TnComando {
  TnAlvo alvo;
  TnPExpr valor;
  TnFluxo Executar(TnExecucao& ex) const override {
    Guardar(alvo, valor->Avaliar(ex), ex, pos);
    return TnFluxo::Seguir;
  }
};

struct TnChamadaComando final : TnComando {
  TnPExpr chamada;
  TnFluxo Executar(TnExecucao& ex) const override {
    // Only the value is dropped; the arguments are still evaluated and errors still raised.
    chamada->Avaliar(ex);
    return TnFluxo::Seguir;
  }
};

struct TnSe final : TnComando {
  TnPExpr condicao;
  TnPComando entao, senao;
  TnFluxo Executar(TnExecucao& ex) const override {
    // A missing "else" and an empty command are both null, and both mean that there is nothing to
    // do.
    const TnPComando& ramo = Condicao(condicao, ex, "'if'") ? entao : senao;
    return ramo ? ramo->Rodar(ex) : TnFluxo::Seguir;
  }
};

// A loop body's flow as the loop sees it: nullopt to go on, else the loop's own result.
std::optional<TnFluxo> FluxoDoLaco(TnFluxo f) {
  // "exit" ends the loop and travels on upward. "break" ends it as Seguir, so the command after
  // the loop runs. "continue" and a body that ran to its end both give nullopt and go on to the
  // next repetition.
  if (f == TnFluxo::Sair) return TnFluxo::Sair;
  if (f == TnFluxo::Interromper) return TnFluxo::Seguir;
  return std::nullopt;
}

struct TnEnquanto final : TnComando {
  TnPExpr condicao;
  TnPComando corpo;
  TnFluxo Executar(TnExecucao& ex) const override {
    while (Condicao(condicao, ex, "'while'")) {
      if (corpo)
        if (auto f = FluxoDoLaco(corpo->Rodar(ex))) return *f;
      // Also reached after "continue". An empty body costs no step of its own, so without this
      // line "while true do;" would never meet the limit.
      ex.Passo(pos);
    }
    return TnFluxo::Seguir;
  }
};

struct TnRepita final : TnComando {
  std::vector<TnPComando> corpo;
  TnPExpr condicao;
  TnFluxo Executar(TnExecucao& ex) const override {
    for (;;) {
      // The body runs before the condition is first read. "continue" leaves the rest of the list
      // and goes on to that condition, not straight to the top of the body.
      if (auto f = FluxoDoLaco(RodarLista(corpo, ex))) return *f;
      if (Condicao(condicao, ex, "'until'")) return TnFluxo::Seguir;
      ex.Passo(pos);
    }
  }
};

struct TnPara final : TnComando {
  TnAlvo variavel;
  TnPExpr inicio, fim;
  bool descendo = false;
  TnPComando corpo;
  TnFluxo Executar(TnExecucao& ex) const override {
    // Both bounds are evaluated once, before the first repetition, so changing their variables in
    // the body does not change the number of repetitions.
    const std::int64_t de = ComoInteiro(inicio->Avaliar(ex), inicio->pos, "'for'");
    const std::int64_t ate = ComoInteiro(fim->Avaliar(ex), fim->pos, "'for'");
    const std::int64_t passo = descendo ? -1 : 1;
    // "for i := 5 to 3" runs nothing and leaves i as it was.
    if (descendo ? de < ate : de > ate) return TnFluxo::Seguir;
    for (std::int64_t i = de;; i += passo) {
      // The counting is done on the local i and the script's variable is written anew each time,
      // so an assignment to it in the body cannot lengthen or shorten the loop.
      Guardar(variavel, TnDecimal(i), ex, pos);
      if (corpo)
        if (auto f = FluxoDoLaco(corpo->Rodar(ex))) return *f;
      // Tested before the step, so "for i := 1 to 3" stores 1, 2 and 3 but never 4.
      if (i == ate) return TnFluxo::Seguir;
      ex.Passo(pos);
    }
  }
};

struct TnRotuloCaso {
  TnPExpr de, ate;  // ate only for a range "1..5"
};

struct TnRamoCaso {
  std::vector<TnRotuloCaso> rotulos;
  TnPComando comando;
};

struct TnCaso final : TnComando {
  TnPExpr seletor;
  std::vector<TnRamoCaso> ramos;
  std::vector<TnPComando> senao;

  // Labels are expressions, evaluated during the run until one matches. A range includes both
  // ends, so 1..5 takes 1 and 5, while 5..1 matches nothing.
  bool Casa(const TnRotuloCaso& r, const TnValorScript& v, TnExecucao& ex) const {
    if (!r.ate) return Comparar(TnOperador::Igual, v, r.de->Avaliar(ex), r.de->pos) == 0;
    return Comparar(TnOperador::MaiorIgual, v, r.de->Avaliar(ex), r.de->pos) >= 0 &&
           Comparar(TnOperador::MenorIgual, v, r.ate->Avaliar(ex), r.ate->pos) <= 0;
  }
  TnFluxo Executar(TnExecucao& ex) const override {
    const TnValorScript v = seletor->Avaliar(ex);
    // The first match wins. A branch with an empty command still counts as a match and keeps the
    // "else" commands from running.
    for (const TnRamoCaso& ramo : ramos)
      for (const TnRotuloCaso& r : ramo.rotulos)
        if (Casa(r, v, ex)) return ramo.comando ? ramo.comando->Rodar(ex) : TnFluxo::Seguir;
    return RodarLista(senao, ex);
  }
};

// Stands for "exit", "break" and "continue" alike; the flow it returns is all that tells them
// apart.
struct TnSalto final : TnComando {
  TnFluxo fluxo = TnFluxo::Sair;
  TnFluxo Executar(TnExecucao&) const override { return fluxo; }
};

// ---------------------------------------------------------------- functions

TnValorScript ArredondarCasas(std::span<const TnValorScript> a, const TnPos& pos, const char* funcao,
                              TnArredondamento modo) {
  // The places are checked before any rounding, and the error carries the name the script used,
  // since two functions share this code.
  const int casas = ComoInt(a[1], pos, funcao);
  if (casas < 0 || casas > TnDecimal::kEscalaMaxima)
    Falhar(pos, std::string(funcao) + ": casas decimais devem estar entre 0 e 18, recebeu " + std::to_string(casas));
  return ComoNumero(a[0], pos, funcao).Arredondar(casas, modo);
}

TnValorScript FTruncarValor(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ArredondarCasas(a, pos, "TruncarValor", TnArredondamento::Truncar);
}
// Halves go up here but to the even digit in Round: RoundValor(2.5, 0) is 3, while Round(2.5) is
// 2.
TnValorScript FRoundValor(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ArredondarCasas(a, pos, "RoundValor", TnArredondamento::MeioParaCima);
}

TnValorScript FDataSemHora(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDataHora(ComoDataScript(a[0], pos, "DataSemHora").Data());
}

// Weeks run Monday to Sunday (Sunday is the 7th day).
TnValorScript FUltimoDiaSemana(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const TnData d = ComoDataScript(a[0], pos, "UltimoDiaSemana").Data();
  // DiaDaSemana gives 1 for Sunday. A Wednesday is 4, so diaIso is 3 and four days are added; a
  // Sunday becomes 7 and stays where it is.
  const int diaIso = d.DiaDaSemana() == 1 ? 7 : d.DiaDaSemana() - 1;
  // Going through DataDeSerial makes a week that ends after 31/12/9999 fail with a script
  // position.
  return DataDeSerial(TnDecimal(d.Dias() + 7 - diaIso), pos);
}

TnValorScript FDia(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(ComoDataScript(a[0], pos, "Dia").Data().Dia());
}
TnValorScript FMes(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(ComoDataScript(a[0], pos, "Mes").Data().Mes());
}
TnValorScript FAno(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(ComoDataScript(a[0], pos, "Ano").Data().Ano());
}

TnValorScript FAbs(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const TnDecimal& d = ComoNumero(a[0], pos, "Abs");
  return d.Sinal() < 0 ? -d : d;
}
// Serves both "Trunc" and "Int" in the table. It cuts toward zero, so -2.7 gives -2.
TnValorScript FTrunc(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ComoNumero(a[0], pos, "Trunc").Arredondar(0, TnArredondamento::Truncar);
}
TnValorScript FRound(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ComoNumero(a[0], pos, "Round").Arredondar(0, TnArredondamento::MeioParaPar);
}
// The sign stays: Frac(-2.7) is -0.7, so Trunc and Frac of a number add up to it again.
TnValorScript FFrac(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const TnDecimal& d = ComoNumero(a[0], pos, "Frac");
  return d - d.Arredondar(0, TnArredondamento::Truncar);
}
TnValorScript FMin(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::min(ComoNumero(a[0], pos, "Min"), ComoNumero(a[1], pos, "Min"));
}
TnValorScript FMax(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::max(ComoNumero(a[0], pos, "Max"), ComoNumero(a[1], pos, "Max"));
}

// Byte offsets of each character of UTF-8 text, and the text's size last.
std::vector<std::size_t> InicioDosCaracteres(const std::string& s) {
  // For "ação" this gives 0, 1, 3, 5 and the size 6, as "ç" and "ã" take two bytes each. An empty
  // text gives the single entry 0.
  std::vector<std::size_t> inicios;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) inicios.push_back(i);
  inicios.push_back(s.size());
  return inicios;
}

// Length('ação') is 4, although the text has 6 bytes.
TnValorScript FLength(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(static_cast<std::int64_t>(ContarCaracteresUTF8(ComoTextoScript(a[0], pos, "Length"))));
}
TnValorScript FUpperCase(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return EmMaiusculas(ComoTextoScript(a[0], pos, "UpperCase"));
}
TnValorScript FLowerCase(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return EmMinusculas(ComoTextoScript(a[0], pos, "LowerCase"));
}
TnValorScript FTrim(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::string(ApararEspacos(ComoTextoScript(a[0], pos, "Trim")));
}

// Copy(Texto, Inicio, Quantos): characters counted from 1, as Pascal does.
TnValorScript FCopy(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const std::string& s = ComoTextoScript(a[0], pos, "Copy");
  const std::vector<std::size_t> inicios = InicioDosCaracteres(s);
  const std::int64_t total = static_cast<std::int64_t>(inicios.size()) - 1;
  // Positions out of range are clamped, not refused: a start below 1 reads from the first
  // character, and one past the end gives an empty text. Copy('Folha', 2, 3) has de = 1 and
  // quantos = 3 and returns 'olh'.
  const std::int64_t de = std::clamp<std::int64_t>(ComoInteiro(a[1], pos, "Copy"), 1, total + 1) - 1;
  const std::int64_t quantos = std::clamp<std::int64_t>(ComoInteiro(a[2], pos, "Copy"), 0, total - de);
  // The size stored as the last entry makes inicios[de + quantos] valid when the copy runs to the
  // end of the text.
  return s.substr(inicios[de], inicios[de + quantos] - inicios[de]);
}

TnValorScript FPos(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const std::string& parte = ComoTextoScript(a[0], pos, "Pos");
  const std::string& s = ComoTextoScript(a[1], pos, "Pos");
  // An empty part counts as not found, although find would place it at 0.
  const std::size_t p = parte.empty() ? std::string::npos : s.find(parte);
  if (p == std::string::npos) return TnDecimal(0);
  // find answers in bytes and the script counts characters from 1: 'ã' in 'ação' is at byte 3,
  // after two characters, so the answer is 3.
  return TnDecimal(static_cast<std::int64_t>(ContarCaracteresUTF8(std::string_view(s).substr(0, p)) + 1));
}

TnValorScript FIntToStr(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::to_string(ComoInteiro(a[0], pos, "IntToStr"));
}
// pt-BR, as the host shows numbers: "2,5".
TnValorScript FFloatToStr(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  // The trailing zeros go first, so a value held as 2.500 has the same text as 2.5.
  return SemZerosADireita(ComoNumero(a[0], pos, "FloatToStr")).ParaTextoBR(-1, false);
}
TnValorScript FStrToFloat(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const std::string& s = ComoTextoScript(a[0], pos, "StrToFloat");
  // Blanks around the number are accepted. A text that cannot be read stops the script and does
  // not become zero.
  std::optional<TnDecimal> d = TnDecimal::Ler(ApararEspacos(s));
  if (!d) Falhar(pos, "StrToFloat: '" + s + "' não é um número válido");
  return *d;
}
TnValorScript FStrToInt(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  // This call has already checked that the argument is a text, so the std::get in the message
  // below cannot throw.
  const TnValorScript d = FStrToFloat(ex, a, pos);
  if (!EhInteiro(std::get<TnDecimal>(d)))
    Falhar(pos, "StrToInt: '" + std::get<std::string>(a[0]) + "' não é um número inteiro válido");
  return d;
}

// The calculation's own figures, asked through its methods.
TnValorScript FEventoValor(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoValor(ComoInt(a[0], pos, "EventoValor"));
}
TnValorScript FEventoBase(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoBase(ComoInt(a[0], pos, "EventoBase"));
}
TnValorScript FEventoReferencia(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoReferencia(ComoInt(a[0], pos, "EventoReferencia"));
}
TnValorScript FEventoTipo(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoTipo(ComoInt(a[0], pos, "EventoTipo"), ComoInt(a[1], pos, "EventoTipo"));
}
TnValorScript FHorasDiurnasSituacao(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.HorasDiurnasSituacao(ComoInt(a[0], pos, "HorasDiurnasSituacao"));
}
TnValorScript FHorasNoturnasSituacao(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.HorasNoturnasSituacao(ComoInt(a[0], pos, "HorasNoturnasSituacao"));
}
TnValorScript FDiasAfastamentoNoAno(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.DiasAfastamentoNoAno(ComoInt(a[0], pos, "DiasAfastamentoNoAno"));
}

// A name found here hides a function of the calculation with the same name, and is itself hidden
// by a variable the script declares. An entry that asks ex.contexto needs the last field true, or
// TnChamadaInterna would reword the calculation's exceptions.
constexpr TnFuncaoInterna kFuncoes[] = {
    {"TruncarValor", 2, 2, FTruncarValor, false},
    {"RoundValor", 2, 2, FRoundValor, false},
    {"DataSemHora", 1, 1, FDataSemHora, false},
    {"UltimoDiaSemana", 1, 1, FUltimoDiaSemana, false},
    {"Dia", 1, 1, FDia, false},
    {"Mes", 1, 1, FMes, false},
    {"Ano", 1, 1, FAno, false},
    {"Abs", 1, 1, FAbs, false},
    {"Trunc", 1, 1, FTrunc, false},
    {"Int", 1, 1, FTrunc, false},
    {"Round", 1, 1, FRound, false},
    {"Frac", 1, 1, FFrac, false},
    {"Min", 2, 2, FMin, false},
    {"Max", 2, 2, FMax, false},
    {"Length", 1, 1, FLength, false},
    {"UpperCase", 1, 1, FUpperCase, false},
    {"LowerCase", 1, 1, FLowerCase, false},
    {"Trim", 1, 1, FTrim, false},
    {"Copy", 3, 3, FCopy, false},
    {"Pos", 2, 2, FPos, false},
    {"IntToStr", 1, 1, FIntToStr, false},
    {"FloatToStr", 1, 1, FFloatToStr, false},
    {"StrToInt", 1, 1, FStrToInt, false},
    {"StrToFloat", 1, 1, FStrToFloat, false},
    {"EventoValor", 1, 1, FEventoValor, true},
    {"EventoBase", 1, 1, FEventoBase, true},
    {"EventoReferencia", 1, 1, FEventoReferencia, true},
    {"EventoTipo", 2, 2, FEventoTipo, true},
    {"HorasDiurnasSituacao", 1, 1, FHorasDiurnasSituacao, true},
    {"HorasNoturnasSituacao", 1, 1, FHorasNoturnasSituacao, true},
    {"DiasAfastamentoNoAno", 1, 1, FDiasAfastamentoNoAno, true},
};

// The pointer stays valid for the life of the program, as the table is static; call nodes keep it.
const TnFuncaoInterna* AcharFuncao(std::string_view nome) {
  for (const TnFuncaoInterna& f : kFuncoes)
    if (IguaisSemCaixa(f.nome, nome)) return &f;
  return nullptr;
}

// Tells the functions apart by their address. A new function whose first argument is an event code
// must be added here, or EventosReferidos will miss the codes passed to it.
bool NomeaEvento(const TnFuncaoInterna* f) {
  return f && (f->fazer == FEventoValor || f->fazer == FEventoBase || f->fazer == FEventoReferencia ||
               f->fazer == FEventoTipo);
}

// "vCargaHoraMensal" asks for "CargaHoraMensal"; the names the formula editor
// inserts differently ("vDiaFolga") ask for the variable they stand for.
std::optional<std::string> NomeVariavelCalculo(std::string_view nome) {
  // A lone "v" is no variable name, as nothing would be left after the prefix.
  if (nome.size() < 2 || (nome[0] != 'v' && nome[0] != 'V')) return std::nullopt;
  // The editor's list is asked first; the letter is cut off only when no variable there is
  // inserted under this name.
  for (const TnItemFormula& item : ItensFormula())
    if (item.tipo == TnTipoItemFormula::Variavel && IguaisSemCaixa(item.textoInserir, nome)) return item.nome;
  return std::string(nome.substr(1));
}

// The position in this list is the index into TnExecucao::resultados, which Executar fills and
// returns as value, reference and base. The orders must agree.
constexpr const char* kResultados[] = {"ResultadoValor", "ResultadoReferencia", "ResultadoBase"};

// ---------------------------------------------------------------- lexer

enum class TnToken : std::uint8_t {
  Nome, Numero, Texto, Fim, Atribuir, Mais, Menos, Vezes, Barra, AbreP, FechaP, Virgula, PontoVirgula,
  DoisPontos, Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual, Ponto, PontoPonto
};

struct TnLexema {
  TnToken tipo;
  TnPos pos;
  std::string texto;  // the name, the number's digits, the text's content or the symbol
};

// Lines and columns of byte offsets.
class TnMapaLinhas {
 public:
  // Keeps a view of the text and not a copy, so the text must outlive the map.
  explicit TnMapaLinhas(std::string_view texto) : texto_(texto) {
    inicios_.push_back(0);
    for (std::size_t i = 0; i < texto.size(); ++i)
      if (texto[i] == '\n') inicios_.push_back(i + 1);
  }
  // The lexer asks in increasing order: counting on from the last answer keeps
  // a long line linear.
  TnPos Posicao(std::size_t offset) const {
    offset = std::min(offset, texto_.size());
    // upper_bound finds the first line that starts after the offset, and the one before it
    // contains the offset. The 0 stored first guarantees that there is such a line.
    const auto it = std::upper_bound(inicios_.begin(), inicios_.end(), offset) - 1;
    const std::size_t inicio = *it;
    const int linha = static_cast<int>(it - inicios_.begin()) + 1;
    // Counting starts again at the beginning of the line when the line changes or the offset lies
    // before the last answer; otherwise only the characters since then are counted.
    if (linha != ultima_.linha || offset < ultimoOffset_) {
      ultima_ = {linha, 1};
      ultimoOffset_ = inicio;
    }
    ultima_.coluna += static_cast<int>(ContarCaracteresUTF8(texto_.substr(ultimoOffset_, offset - ultimoOffset_)));
    ultimoOffset_ = offset;
    return ultima_;
  }

 private:
  std::string_view texto_;
  std::vector<std::size_t> inicios_;
  mutable TnPos ultima_{0, 1};
  mutable std::size_t ultimoOffset_ = 0;
};

// Bytes outside ASCII may open and continue a name, so accented identifiers work without decoding
// their UTF-8.
bool IniciaNomeScript(char c) { return EhLetra(c) || c == '_' || EhByteNaoASCII(c); }
bool ParteNomeScript(char c) { return IniciaNomeScript(c) || EhDigito(c); }

class TnLexicoScript : public TnLeitorLexico {
 public:
  TnLexicoScript(std::string_view texto, const TnMapaLinhas& mapa)
      : TnLeitorLexico(texto, {IniciaNomeScript, ParteNomeScript}), mapa_(mapa) {}

  // The list always ends with one Fim lexeme, even for an empty text. The parser relies on it to
  // stop without testing the list's size.
  std::vector<TnLexema> Ler() {
    std::vector<TnLexema> lexemas;
    do {
      PularBrancosEComentarios();
      lexemas.push_back(LerLexema());
    } while (lexemas.back().tipo != TnToken::Fim);
    return lexemas;
  }

 protected:
  // The reader reports errors by byte offset; here the offset becomes a line and column.
  void LancarErro(std::size_t offset, const std::string& problema) const override {
    throw ErroScript{mapa_.Posicao(offset), problema};
  }

 private:
  char Seguinte() const { return Posicao() + 1 < Texto().size() ? Texto()[Posicao() + 1] : '\0'; }

  void PularAte(std::string_view fecho, std::size_t inicio) {
    // The first closing mark ends the comment, so comments do not nest. One left open is reported
    // where it begins.
    const std::size_t fim = Texto().find(fecho, Posicao());
    if (fim == std::string_view::npos) Falhar(inicio, "comentário sem fecho");
    Avancar(fim + fecho.size() - Posicao());
  }

  void PularBrancosEComentarios() {
    // Loops because blanks and comments can alternate, and stops at the first character that
    // begins neither.
    for (;;) {
      PularBrancos();
      if (NoFim()) return;
      const std::size_t inicio = Posicao();
      if (Atual() == '/' && Seguinte() == '/') {
        while (!NoFim() && Atual() != '\n') Avancar();
      } else if (Atual() == '{') {
        PularAte("}", inicio);
      } else if (Atual() == '(' && Seguinte() == '*') {
        // Steps past "(*" before searching, or the star of "(*)" would serve as both opening and
        // closing.
        Avancar(2);
        PularAte("*)", inicio);
      } else {
        return;
      }
    }
  }

  // Digits, and decimals only when a digit follows the point ("1..5" is a range).
  std::string LerNumeroScript() {
    const std::size_t inicio = Posicao();
    LerEnquanto(EhDigito);
    // In "1..5" the character after the point is another point, so the number ends at 1 and ".."
    // is read next.
    if (!NoFim() && Atual() == '.' && EhDigito(Seguinte())) {
      Avancar();
      LerEnquanto(EhDigito);
    }
    // "12abc" is refused and not split into a number and a name.
    if (!NoFim() && ParteNomeScript(Atual()))
      Falhar(inicio, "número inválido '" + std::string(Texto().substr(inicio, Posicao() - inicio + 1)) + "'");
    return std::string(Texto().substr(inicio, Posicao() - inicio));
  }

  // The number after '#' is a Unicode code point and not a byte: 225 is 0xE1, which gives the two
  // bytes 0xC3 0xA1, the letter "á".
  static void AcrescentarUTF8(std::string& s, unsigned long cp) {
    if (cp < 0x80) {
      s += static_cast<char>(cp);
    } else if (cp < 0x800) {
      s += static_cast<char>(0xC0 | (cp >> 6));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      s += static_cast<char>(0xE0 | (cp >> 12));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (cp >> 18));
      s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // 'abc', #13 and their runs ('a'#13#10'b') make one text.
  std::string LerTextoScript() {
    std::string texto;
    while (!NoFim() && (Atual() == '\'' || Atual() == '#')) {
      if (Atual() == '\'') {
        texto += LerTexto();
        continue;
      }
      const std::size_t inicio = Posicao();
      Avancar();
      const std::string_view digitos = LerEnquanto(EhDigito);
      // Seven digits are enough for the highest code point, 1114111, and keep std::stoul within
      // range.
      if (digitos.empty() || digitos.size() > 7) Falhar(inicio, "código de caractere inválido depois de '#'");
      const unsigned long cp = std::stoul(std::string(digitos));
      // D800 to DFFF are surrogates, which have no valid form in UTF-8.
      if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) Falhar(inicio, "código de caractere inválido depois de '#'");
      AcrescentarUTF8(texto, cp);
    }
    return texto;
  }

  std::optional<TnToken> LerSimbolo() {
    // The first match wins, so the symbols of two characters come before the single ones;
    // otherwise ":=" would be read as ":" and "=".
    static constexpr std::pair<std::string_view, TnToken> kSimbolos[] = {
        {":=", TnToken::Atribuir}, {"<>", TnToken::Diferente}, {"<=", TnToken::MenorIgual},
        {">=", TnToken::MaiorIgual}, {"..", TnToken::PontoPonto}, {"+", TnToken::Mais},
        {"-", TnToken::Menos}, {"*", TnToken::Vezes}, {"/", TnToken::Barra},
        {"(", TnToken::AbreP}, {")", TnToken::FechaP}, {",", TnToken::Virgula},
        {";", TnToken::PontoVirgula}, {":", TnToken::DoisPontos}, {"=", TnToken::Igual},
        {"<", TnToken::Menor}, {">", TnToken::Maior}, {".", TnToken::Ponto},
    };
    for (const auto& [texto, token] : kSimbolos)
      if (Texto().substr(Posicao(), texto.size()) == texto) {
        Avancar(texto.size());
        return token;
      }
    return std::nullopt;
  }

  TnLexema LerLexema() {
    const std::size_t inicio = Posicao();
    const TnPos pos = mapa_.Posicao(inicio);
    if (NoFim()) return {TnToken::Fim, pos, {}};
    const char c = Atual();
    if (IniciaNome(c)) return {TnToken::Nome, pos, LerNome()};
    if (EhDigito(c)) return {TnToken::Numero, pos, LerNumeroScript()};
    if (c == '\'' || c == '#') return {TnToken::Texto, pos, LerTextoScript()};
    if (std::optional<TnToken> t = LerSimbolo()) return {*t, pos, std::string(Texto().substr(inicio, Posicao() - inicio))};
    Falhar(inicio, "caractere inesperado '" + std::string(1, c) + "'");
  }

  // Refers to the map made in Compilar, which has to outlive this reader.
  const TnMapaLinhas& mapa_;
};

// ---------------------------------------------------------------- parser

constexpr const char* kPalavrasReservadas[] = {
    "and", "begin", "break", "case", "continue", "div", "do", "downto", "else", "end", "exit", "false",
    "for", "if", "mod", "not", "of", "or", "repeat", "then", "to", "true", "until", "var", "while", "xor"};

// Identificador refuses these words as names. Inc and Dec are not among them, so a script may
// still declare variables called that.
bool EhReservada(std::string_view nome) {
  for (const char* p : kPalavrasReservadas)
    if (IguaisSemCaixa(p, nome)) return true;
  return false;
}

std::optional<TnTipoVariavel> TipoPorNome(std::string_view nome) {
  // The Pascal names fall into five kinds. Byte and Int64 both become Inteiro and share the range
  // that ComoInteiro checks.
  static constexpr std::pair<const char*, TnTipoVariavel> kTipos[] = {
      {"Double", TnTipoVariavel::Numero},     {"Extended", TnTipoVariavel::Numero},
      {"Real", TnTipoVariavel::Numero},       {"Currency", TnTipoVariavel::Numero},
      {"Single", TnTipoVariavel::Numero},     {"Integer", TnTipoVariavel::Inteiro},
      {"Int64", TnTipoVariavel::Inteiro},     {"SmallInt", TnTipoVariavel::Inteiro},
      {"Byte", TnTipoVariavel::Inteiro},      {"Word", TnTipoVariavel::Inteiro},
      {"LongInt", TnTipoVariavel::Inteiro},   {"Cardinal", TnTipoVariavel::Inteiro},
      {"String", TnTipoVariavel::Texto},      {"Boolean", TnTipoVariavel::Logico},
      {"TDateTime", TnTipoVariavel::Data},    {"TDate", TnTipoVariavel::Data},
      {"TTime", TnTipoVariavel::Data},
  };
  for (const auto& [n, t] : kTipos)
    if (IguaisSemCaixa(n, nome)) return t;
  return std::nullopt;
}

}  // namespace

// The compiled script: its variables and its command list.
class TnProgramaScript {
 public:
  // Nodes refer to these by index, so nothing may be removed or moved once parsing has begun.
  std::vector<TnVariavel> variaveis;
  std::vector<TnPComando> comandos;
  // Event codes written out as literals in the script, gathered by AnotarEvento while parsing.
  std::set<int> eventos;
};

namespace {

// A recursive descent parser: each method starts at the current lexeme and leaves i_ on the first
// one after its construct. Expressao reads comparisons, Simples sums with "or" and "xor", Termo
// products with "and", and Fator single operands, from the loosest binding to the tightest.
class TnAnalisador {
 public:
  TnAnalisador(std::vector<TnLexema> lexemas, TnProgramaScript& programa)
      : lx_(std::move(lexemas)), programa_(programa) {}

  void Programa() {
    while (EhPalavra("var")) Declaracoes();
    // Bare statements and a "begin ... end" block are read alike, since a block is itself a
    // command.
    programa_.comandos = Comandos();
    // Pascal ignores whatever follows the final "end.".
    if (Atual().tipo == TnToken::Ponto && i_ > 0 && IguaisSemCaixa(lx_[i_ - 1].texto, "end") &&
        lx_[i_ - 1].tipo == TnToken::Nome)
      return;
    // Refuses whatever else stopped the list, such as an "else" that belongs to no "if".
    if (Atual().tipo != TnToken::Fim) FalharEsperado("';' ou o fim do procedimento");
  }

 private:
  // Counts recursion of the parser: nesting deeper than kAninhamentoMaximo is refused.
  class TnGuarda {
   public:
    // Held by Comando, Expressao and Unario, through which nesting recurs, so blocks, parentheses
    // and signs share one count.
    explicit TnGuarda(TnAnalisador& a) : a_(a) {
      if (++a_.aninhamento_ > kAninhamentoMaximo)
        Falhar(a_.Atual().pos, "aninhamento acima de " + std::to_string(kAninhamentoMaximo) + " níveis");
    }
    ~TnGuarda() { --a_.aninhamento_; }
    TnGuarda(const TnGuarda&) = delete;
    TnGuarda& operator=(const TnGuarda&) = delete;

   private:
    TnAnalisador& a_;
  };

  const TnLexema& Atual() const { return lx_[i_]; }
  const TnLexema& Proximo() const { return lx_[std::min(i_ + 1, lx_.size() - 1)]; }
  // Returns a copy and does not move past the last lexeme, so reading on at the end keeps finding
  // Fim.
  TnLexema Consumir() { return lx_[i_ < lx_.size() - 1 ? i_++ : i_]; }

  bool EhPalavra(const char* palavra) const {
    return Atual().tipo == TnToken::Nome && IguaisSemCaixa(Atual().texto, palavra);
  }

  static std::string Mostrar(const TnLexema& l) {
    switch (l.tipo) {
      case TnToken::Fim: return "o fim do procedimento";
      case TnToken::Texto: return "o texto '" + l.texto + "'";
      default: return "'" + l.texto + "'";
    }
  }

  [[noreturn]] void FalharEsperado(const std::string& esperado) const {
    Falhar(Atual().pos, "esperado " + esperado + ", encontrado " + Mostrar(Atual()));
  }

  void Exigir(TnToken tipo, const char* texto) {
    if (Atual().tipo != tipo) FalharEsperado(std::string("'") + texto + "'");
    Consumir();
  }

  void ExigirPalavra(const char* palavra) {
    if (!EhPalavra(palavra)) FalharEsperado(std::string("'") + palavra + "'");
    Consumir();
  }

  TnLexema Identificador(const char* oque) {
    if (Atual().tipo != TnToken::Nome || EhReservada(Atual().texto)) FalharEsperado(oque);
    return Consumir();
  }

  // ---- declarations

  void Declaracoes() {
    ExigirPalavra("var");
    // Another group begins with a name followed by ':' or ','. In "x := 1" the ':=' is a lexeme of
    // its own, so an assignment ends the section.
    do {
      std::vector<TnLexema> nomes{Identificador("o nome de uma variável")};
      while (Atual().tipo == TnToken::Virgula) {
        Consumir();
        nomes.push_back(Identificador("o nome de uma variável"));
      }
      Exigir(TnToken::DoisPontos, ":");
      const TnLexema tipo = Identificador("o tipo da variável");
      const std::optional<TnTipoVariavel> t = TipoPorNome(tipo.texto);
      if (!t) Falhar(tipo.pos, "tipo desconhecido '" + tipo.texto + "'");
      // The names wait until their type is read: "a, b: Integer" declares both with the same type.
      for (const TnLexema& n : nomes) Declarar(n, *t);
      Exigir(TnToken::PontoVirgula, ";");
      // A script of bare statements may follow its declarations without "begin".
    } while (Atual().tipo == TnToken::Nome && !EhReservada(Atual().texto) &&
             (Proximo().tipo == TnToken::DoisPontos || Proximo().tipo == TnToken::Virgula));
  }

  void Declarar(const TnLexema& nome, TnTipoVariavel tipo) {
    // Keys are in lower case, so Total and TOTAL are one variable, and the names of the three
    // results are taken as well. A built-in function's name is allowed and then hides the
    // function.
    if (slots_.count(EmMinusculas(nome.texto)) || IndiceResultado(nome.texto) >= 0)
      Falhar(nome.pos, "variável declarada duas vezes '" + nome.texto + "'");
    slots_[EmMinusculas(nome.texto)] = static_cast<int>(programa_.variaveis.size());
    programa_.variaveis.push_back({nome.texto, tipo});
  }

  static int IndiceResultado(std::string_view nome) {
    for (int i = 0; i < 3; ++i)
      if (IguaisSemCaixa(kResultados[i], nome)) return i;
    return -1;
  }

  // Looks among the results first, then among the declared variables. An empty answer is an error
  // for Alvo, while Nome goes on to look for a function or a name of the calculation.
  std::optional<TnAlvo> AcharAlvo(const std::string& nome) const {
    if (const int r = IndiceResultado(nome); r >= 0) return TnAlvo{true, r, kResultados[r], TnTipoVariavel::Numero};
    const auto it = slots_.find(EmMinusculas(nome));
    if (it == slots_.end()) return std::nullopt;
    const TnVariavel& v = programa_.variaveis[it->second];
    return TnAlvo{false, it->second, v.nome, v.tipo};
  }

  TnAlvo Alvo(const TnLexema& nome) const {
    std::optional<TnAlvo> alvo = AcharAlvo(nome.texto);
    if (!alvo) Falhar(nome.pos, "variável não declarada '" + nome.texto + "'");
    return *alvo;
  }

  // ---- commands

  bool FimDeLista() const {
    // Only looks and consumes nothing: the construct that opened the list checks for its own
    // closing word.
    return Atual().tipo == TnToken::Fim || Atual().tipo == TnToken::Ponto || EhPalavra("end") ||
           EhPalavra("until") || EhPalavra("else");
  }

  std::vector<TnPComando> Comandos() {
    std::vector<TnPComando> lista;
    for (;;) {
      // Empty commands, as in ";;" or before "end", come back as nullptr and are not stored, so
      // RodarLista never meets a null.
      if (TnPComando c = Comando()) lista.push_back(std::move(c));
      if (Atual().tipo != TnToken::PontoVirgula) return lista;
      Consumir();
    }
  }

  template <class T>
  std::unique_ptr<T> Novo(const TnPos& pos) {
    auto c = std::make_unique<T>();
    c->pos = pos;
    return c;
  }

  // nullptr for the empty command.
  TnPComando Comando() {
    TnGuarda guarda(*this);
    if (Atual().tipo == TnToken::PontoVirgula || FimDeLista()) return nullptr;
    if (Atual().tipo != TnToken::Nome) FalharEsperado("um comando");
    const TnPos pos = Atual().pos;
    if (EhPalavra("begin")) return Bloco();
    if (EhPalavra("if")) return Se();
    if (EhPalavra("while")) return Enquanto();
    if (EhPalavra("for")) return Para();
    if (EhPalavra("repeat")) return Repita();
    if (EhPalavra("case")) return Caso();
    if (EhPalavra("exit")) return Salto(TnFluxo::Sair);
    if (EhPalavra("break") || EhPalavra("continue")) {
      // Outside a loop, a "break" would end the whole list of the procedure as if it were "exit",
      // so it is refused at compile time.
      if (lacos_ == 0) Falhar(pos, "'" + Atual().texto + "' fora de um laço");
      return Salto(EhPalavra("break") ? TnFluxo::Interromper : TnFluxo::Continuar);
    }
    if (EhReservada(Atual().texto)) FalharEsperado("um comando");
    // Tested before Inc and Dec, so a variable with one of those names can still be assigned.
    if (Proximo().tipo == TnToken::Atribuir) return Atribuicao();
    if ((EhPalavra("Inc") || EhPalavra("Dec")) && Proximo().tipo == TnToken::AbreP) return IncDec();
    return ChamadaComando();
  }

  TnPComando Bloco() {
    // Consumes the opening word and keeps its position for the node; the other constructs begin
    // the same way.
    auto b = Novo<TnBloco>(Consumir().pos);
    b->comandos = Comandos();
    ExigirPalavra("end");
    return b;
  }

  TnPComando Se() {
    auto c = Novo<TnSe>(Consumir().pos);
    c->condicao = Expressao();
    ExigirPalavra("then");
    c->entao = Comando();
    // The "else" goes to the nearest open "if". A ';' before it has already ended the "if", so the
    // word is not taken here.
    if (EhPalavra("else")) {
      Consumir();
      c->senao = Comando();
    }
    return c;
  }

  TnPComando CorpoDeLaco() {
    // A count and not a flag, so that leaving an inner loop does not forbid "break" in the rest of
    // the outer one.
    ++lacos_;
    TnPComando corpo = Comando();
    --lacos_;
    return corpo;
  }

  TnPComando Enquanto() {
    auto c = Novo<TnEnquanto>(Consumir().pos);
    c->condicao = Expressao();
    ExigirPalavra("do");
    c->corpo = CorpoDeLaco();
    return c;
  }

  TnPComando Repita() {
    auto c = Novo<TnRepita>(Consumir().pos);
    ++lacos_;
    // Reads a whole list up to "until", so the body needs no "begin" and "end".
    c->corpo = Comandos();
    --lacos_;
    ExigirPalavra("until");
    c->condicao = Expressao();
    return c;
  }

  TnPComando Para() {
    auto c = Novo<TnPara>(Consumir().pos);
    const TnLexema nome = Identificador("a variável de controle do 'for'");
    c->variavel = Alvo(nome);
    // The loop stores whole numbers through Guardar, so only a declared Integer variable may
    // control it; the results are Double and are refused as well.
    if (c->variavel.resultado || c->variavel.tipo != TnTipoVariavel::Inteiro)
      Falhar(nome.pos, "a variável de controle do 'for' deve ser Integer: '" + nome.texto + "'");
    Exigir(TnToken::Atribuir, ":=");
    c->inicio = Expressao();
    if (EhPalavra("downto"))
      c->descendo = true;
    else if (!EhPalavra("to"))
      FalharEsperado("'to' ou 'downto'");
    Consumir();
    c->fim = Expressao();
    ExigirPalavra("do");
    c->corpo = CorpoDeLaco();
    return c;
  }

  TnRotuloCaso Rotulo() {
    TnRotuloCaso r;
    // Simples, not Expressao: a label is a value and cannot contain a bare comparison.
    r.de = Simples();
    if (Atual().tipo == TnToken::PontoPonto) {
      Consumir();
      r.ate = Simples();
    }
    return r;
  }

  TnPComando Caso() {
    auto c = Novo<TnCaso>(Consumir().pos);
    c->seletor = Expressao();
    ExigirPalavra("of");
    while (!EhPalavra("else") && !EhPalavra("end")) {
      TnRamoCaso ramo;
      ramo.rotulos.push_back(Rotulo());
      while (Atual().tipo == TnToken::Virgula) {
        Consumir();
        ramo.rotulos.push_back(Rotulo());
      }
      Exigir(TnToken::DoisPontos, ":");
      ramo.comando = Comando();
      c->ramos.push_back(std::move(ramo));
      // The ';' after the last branch may be left out. With or without it, an "else" that comes
      // next belongs to the "case".
      if (Atual().tipo != TnToken::PontoVirgula) break;
      Consumir();
    }
    if (EhPalavra("else")) {
      Consumir();
      c->senao = Comandos();
    }
    ExigirPalavra("end");
    return c;
  }

  TnPComando Salto(TnFluxo fluxo) {
    auto c = Novo<TnSalto>(Consumir().pos);
    c->fluxo = fluxo;
    return c;
  }

  TnPComando Atribuicao() {
    const TnLexema nome = Consumir();
    auto c = Novo<TnAtribuicao>(nome.pos);
    // Assigning to an undeclared name fails at compile time, whereas reading one compiles, as it
    // may belong to the calculation.
    c->alvo = Alvo(nome);
    Exigir(TnToken::Atribuir, ":=");
    c->valor = Expressao();
    return c;
  }

  // Inc(Variavel[, N]) and Dec(Variavel[, N]) change the variable itself.
  TnPComando IncDec() {
    const TnLexema nome = Consumir();
    auto c = Novo<TnAtribuicao>(nome.pos);
    Exigir(TnToken::AbreP, "(");
    const TnLexema variavel = Identificador("o nome de uma variável");
    c->alvo = Alvo(variavel);
    // Without a second argument the step is the literal 1: Inc(x) becomes x := x + 1, and Dec(x,
    // 2) becomes x := x - 2. On a date variable the step counts days.
    TnPExpr quanto = Literal(nome.pos, TnDecimal(1));
    if (Atual().tipo == TnToken::Virgula) {
      Consumir();
      quanto = Expressao();
    }
    Exigir(TnToken::FechaP, ")");
    const TnOperador op = IguaisSemCaixa(nome.texto, "Inc") ? TnOperador::Mais : TnOperador::Menos;
    c->valor = Binario(nome.pos, op, LerAlvo(c->alvo, variavel.pos), std::move(quanto));
    return c;
  }

  TnPComando ChamadaComando() {
    const TnLexema nome = Atual();
    // A variable alone is no command. Consuming it first makes the error point at the lexeme found
    // where ':=' was expected.
    if (AcharAlvo(nome.texto)) {
      Consumir();
      FalharEsperado("':='");
    }
    auto c = Novo<TnChamadaComando>(nome.pos);
    // A bare name works too and is then a call without arguments.
    c->chamada = Fator();
    return c;
  }

  // ---- expressions

  template <class T>
  TnPExpr NovoExpr(const TnPos& pos, std::unique_ptr<T> e, int profundidade) {
    if (profundidade > kProfundidadeMaxima)
      Falhar(pos, "expressão longa demais (mais de " + std::to_string(kProfundidadeMaxima) + " níveis)");
    e->pos = pos;
    e->profundidade = profundidade;
    return e;
  }

  TnPExpr Binario(const TnPos& pos, TnOperador op, TnPExpr a, TnPExpr b) {
    // Chains grow on the left: a + b + c is (a + b) + c, with depth 3. A chain of 2048 single
    // terms therefore just fits and one more is refused.
    const int p = std::max(a->profundidade, b->profundidade) + 1;
    auto e = std::make_unique<TnBinario>();
    e->op = op;
    e->esquerda = std::move(a);
    e->direita = std::move(b);
    return NovoExpr(pos, std::move(e), p);
  }

  TnPExpr Logico(const TnPos& pos, bool conjuncao, TnPExpr a, TnPExpr b) {
    const int p = std::max(a->profundidade, b->profundidade) + 1;
    auto e = std::make_unique<TnLogico>();
    e->conjuncao = conjuncao;
    e->esquerda = std::move(a);
    e->direita = std::move(b);
    return NovoExpr(pos, std::move(e), p);
  }

  std::optional<TnOperador> Relacional() const {
    switch (Atual().tipo) {
      case TnToken::Igual: return TnOperador::Igual;
      case TnToken::Diferente: return TnOperador::Diferente;
      case TnToken::Menor: return TnOperador::Menor;
      case TnToken::MenorIgual: return TnOperador::MenorIgual;
      case TnToken::Maior: return TnOperador::Maior;
      case TnToken::MaiorIgual: return TnOperador::MaiorIgual;
      default: return std::nullopt;
    }
  }

  TnPExpr Expressao() {
    TnGuarda guarda(*this);
    TnPExpr e = Simples();
    // Takes one comparison at most, so the second '<' of "a < b < c" is left for the caller, which
    // refuses it. "and" binds tighter than '=', so "(a = 1) and (b = 2)" needs its parentheses.
    if (const std::optional<TnOperador> op = Relacional()) {
      const TnPos pos = Consumir().pos;
      e = Binario(pos, *op, std::move(e), Simples());
    }
    return e;
  }

  TnPExpr Simples() {
    TnPExpr e = Termo();
    // Builds from left to right: 10 - 3 - 2 is (10 - 3) - 2 = 5. "or" and "xor" stand on the same
    // level as '+' and '-'.
    for (;;) {
      const TnPos pos = Atual().pos;
      if (Atual().tipo == TnToken::Mais || Atual().tipo == TnToken::Menos) {
        const TnOperador op = Consumir().tipo == TnToken::Mais ? TnOperador::Mais : TnOperador::Menos;
        e = Binario(pos, op, std::move(e), Termo());
      } else if (EhPalavra("or")) {
        Consumir();
        e = Logico(pos, false, std::move(e), Termo());
      } else if (EhPalavra("xor")) {
        Consumir();
        // "xor" always needs both sides, so it is an ordinary binary node and not a TnLogico.
        e = Binario(pos, TnOperador::Xor, std::move(e), Termo());
      } else {
        return e;
      }
    }
  }

  TnPExpr Termo() {
    TnPExpr e = Fator();
    // Also from left to right: 12 / 4 * 3 is (12 / 4) * 3 = 9.
    for (;;) {
      const TnPos pos = Atual().pos;
      std::optional<TnOperador> op;
      if (Atual().tipo == TnToken::Vezes) op = TnOperador::Vezes;
      else if (Atual().tipo == TnToken::Barra) op = TnOperador::Barra;
      else if (EhPalavra("div")) op = TnOperador::Div;
      else if (EhPalavra("mod")) op = TnOperador::Mod;
      if (op) {
        Consumir();
        e = Binario(pos, *op, std::move(e), Fator());
      } else if (EhPalavra("and")) {
        Consumir();
        e = Logico(pos, true, std::move(e), Fator());
      } else {
        return e;
      }
    }
  }

  TnPExpr Literal(const TnPos& pos, TnValorScript v) {
    auto e = std::make_unique<TnLiteral>();
    e->valor = std::move(v);
    return NovoExpr(pos, std::move(e), 1);
  }

  TnPExpr Unario(const TnPos& pos, char op) {
    TnGuarda guarda(*this);
    auto e = std::make_unique<TnUnario>();
    e->op = op;
    // The operand is a single factor, so a sign or "not" binds tighter than the operators around
    // it: "not a = b" means (not a) = b.
    e->operando = Fator();
    const int p = e->operando->profundidade + 1;
    return NovoExpr(pos, std::move(e), p);
  }

  TnPExpr Fator() {
    // The reference stays good after Consumir, which moves the index but leaves the list as it is.
    const TnLexema& l = Atual();
    const TnPos pos = l.pos;
    switch (l.tipo) {
      case TnToken::Numero: {
        std::optional<TnDecimal> d = TnDecimal::Ler(l.texto);
        if (!d) Falhar(pos, "número inválido '" + l.texto + "'");
        Consumir();
        return Literal(pos, *d);
      }
      case TnToken::Texto: {
        std::string s = Consumir().texto;
        return Literal(pos, std::move(s));
      }
      case TnToken::Menos: Consumir(); return Unario(pos, '-');
      case TnToken::Mais: Consumir(); return Unario(pos, '+');
      case TnToken::AbreP: {
        Consumir();
        // Parentheses group but leave no node of their own, so they add to the nesting count and
        // not to the tree's depth.
        TnPExpr e = Expressao();
        Exigir(TnToken::FechaP, ")");
        return e;
      }
      case TnToken::Nome: break;
      default: FalharEsperado("uma expressão");
    }
    if (EhPalavra("not")) {
      Consumir();
      return Unario(pos, 'n');
    }
    if (EhPalavra("true") || EhPalavra("false")) return Literal(pos, IguaisSemCaixa(Consumir().texto, "true"));
    if (EhReservada(l.texto)) FalharEsperado("uma expressão");
    return Nome();
  }

  std::vector<TnPExpr> Argumentos() {
    std::vector<TnPExpr> args;
    // A missing parenthesis and "()" both give an empty list; Nome notes beforehand which of the
    // two it saw.
    if (Atual().tipo != TnToken::AbreP) return args;
    Consumir();
    if (Atual().tipo == TnToken::FechaP) {
      Consumir();
      return args;
    }
    args.push_back(Expressao());
    while (Atual().tipo == TnToken::Virgula) {
      Consumir();
      args.push_back(Expressao());
    }
    Exigir(TnToken::FechaP, ")");
    return args;
  }

  TnPExpr LerAlvo(const TnAlvo& alvo, const TnPos& pos) {
    if (alvo.resultado) {
      auto e = std::make_unique<TnLerResultado>();
      e->indice = alvo.indice;
      return NovoExpr(pos, std::move(e), 1);
    }
    auto e = std::make_unique<TnLerVariavel>();
    e->slot = alvo.indice;
    return NovoExpr(pos, std::move(e), 1);
  }

  static int Profundidade(const std::vector<TnPExpr>& args) {
    // Starts at 0, so a call without arguments has the depth of a leaf.
    int p = 0;
    for (const TnPExpr& a : args) p = std::max(p, a->profundidade);
    return p + 1;
  }

  void AnotarEvento(const TnFuncaoInterna* f, const std::vector<TnPExpr>& args) {
    // EventoValor(12) notes 12. EventoValor(n) notes nothing, as the code is known only during the
    // run, and neither does a negative number, whose sign makes it a TnUnario and not a literal.
    if (!NomeaEvento(f) || args.empty()) return;
    const auto* lit = dynamic_cast<const TnLiteral*>(args[0].get());
    if (!lit) return;
    const auto* d = std::get_if<TnDecimal>(&lit->valor);
    // The range is checked before the cast to int. A code out of range is merely not noted here;
    // the call itself fails when it runs.
    if (d && EhInteiro(*d) && *d >= TnDecimal(0) && *d <= TnDecimal(2147483647))
      programa_.eventos.insert(static_cast<int>(d->ParaInt64()));
  }

  TnPExpr Nome() {
    const TnLexema nome = Consumir();
    const bool comParenteses = Atual().tipo == TnToken::AbreP;
    // Results and declared variables come first, then the built-in functions, then the
    // calculation. Changing this order would change what an existing script means when names
    // coincide.
    if (std::optional<TnAlvo> alvo = AcharAlvo(nome.texto)) {
      if (comParenteses) Falhar(Atual().pos, "'" + nome.texto + "' é uma variável, não uma função");
      return LerAlvo(*alvo, nome.pos);
    }
    std::vector<TnPExpr> args = Argumentos();
    const int p = Profundidade(args);
    if (const TnFuncaoInterna* f = AcharFuncao(nome.texto)) {
      const int n = static_cast<int>(args.size());
      if (n < f->minimo || n > f->maximo)
        Falhar(nome.pos, std::string("a função '") + f->nome + "' espera " + std::to_string(f->minimo) +
                             " argumento(s) e recebeu " + std::to_string(n));
      AnotarEvento(f, args);
      auto e = std::make_unique<TnChamadaInterna>();
      e->funcao = f;
      e->args = std::move(args);
      return NovoExpr(nome.pos, std::move(e), p);
    }
    // Without parentheses the name may be a variable, a field or a function of the calculation,
    // and TnNomeExterno decides during the run. With them it can only be a function.
    if (!comParenteses) {
      auto e = std::make_unique<TnNomeExterno>();
      e->nome = nome.texto;
      e->variavel = NomeVariavelCalculo(nome.texto);
      return NovoExpr(nome.pos, std::move(e), 1);
    }
    auto e = std::make_unique<TnChamadaExterna>();
    e->nome = nome.texto;
    e->args = std::move(args);
    return NovoExpr(nome.pos, std::move(e), p);
  }

  std::vector<TnLexema> lx_;
  std::size_t i_ = 0;
  TnProgramaScript& programa_;
  std::map<std::string, int> slots_;
  int aninhamento_ = 0;
  int lacos_ = 0;
};

}  // namespace

// Copies share the one compiled program, which is const and lives until the last of them is gone.
TnScriptProcedimento::TnScriptProcedimento(int codigoProced, std::shared_ptr<const TnProgramaScript> programa)
    : codigoProced_(codigoProced), programa_(std::move(programa)) {}

TnScriptProcedimento TnScriptProcedimento::Compilar(int codigoProced, std::string_view texto) {
  try {
    // Needed only while compiling: the nodes carry copies of their positions and texts, so the
    // script's text may go afterwards.
    const TnMapaLinhas mapa(texto);
    auto programa = std::make_shared<TnProgramaScript>();
    // An empty text compiles to a program without commands, which hands back the initial results.
    // If reading or parsing fails, the half-built program is freed and no object is made.
    TnAnalisador(TnLexicoScript(texto, mapa).Ler(), *programa).Programa();
    return TnScriptProcedimento(codigoProced, std::move(programa));
  } catch (const ErroScript& e) {
    throw EnScript(codigoProced, e.pos.linha, e.pos.coluna, e.problema);
  }
}

TnResultadoProcedimento TnScriptProcedimento::Executar(ITnContextoCalculo& contexto,
                                                       const TnResultadoProcedimento& inicial,
                                                       std::uint64_t limitePassos) const {
  // The three results start from the caller's values, so one the script never assigns comes back
  // as it was given.
  TnExecucao ex{contexto, {}, {inicial.valor, inicial.referencia, inicial.base}, 0, limitePassos};
  ex.variaveis.reserve(programa_->variaveis.size());
  // Each run starts its variables anew, in slot order; nothing is carried over from an earlier
  // run.
  for (const TnVariavel& v : programa_->variaveis) ex.variaveis.push_back(ValorInicial(v.tipo));
  try {
    // The flow returned here is dropped. It can only be Seguir or Sair, as a "break" outside a
    // loop does not compile, and both mean that the procedure is done.
    RodarLista(programa_->comandos, ex);
  } catch (const ErroScript& e) {
    throw EnScript(codigoProced_, e.pos.linha, e.pos.coluna, e.problema);
  }
  return {ex.resultados[0], ex.resultados[1], ex.resultados[2]};
}

// Known without running the script, but not complete when a code comes from a variable or an
// expression.
std::set<int> TnScriptProcedimento::EventosReferidos() const { return programa_->eventos; }

}  // namespace fw::folha
