/*
 * Compiles field expressions into a tree and evaluates that tree against a row. TnLexer cuts the
 * text into lexemes, TnParser turns them into nodes while checking argument counts, lists and
 * function names, and TnAvaliador walks the nodes, asking the row for fields and module states.
 * Errors carry an offset into the expression text, which is why nodes keep theirs. Results of
 * registered functions are cached in a context that may be shared between evaluations. The
 * comparison and truth rules for values stand in between and are also usable on their own.
 */
#include "nExpressaoCampo_U.h"

#include "nLeitorLexico_U.h"
#include "platform/framework/values/nTexto_U.h"

#include <algorithm>
#include <optional>

namespace fw {

// ---------------------------------------------------------------- errors

EnExpressao::EnExpressao(std::string expressao, std::size_t posicao, std::string problema)
    : std::runtime_error(MensagemErroPosicao("na expressão", expressao, posicao, problema)),
      expressao_(std::move(expressao)),
      posicao_(posicao),
      problema_(std::move(problema)) {}

// Being noreturn, it may end a function that has to return a value, as several parser and
// evaluator methods do.
[[noreturn]] static void Falhar(std::string_view texto, std::size_t offset, const std::string& problema) {
  LancarNaPosicao<EnExpressao>(texto, offset, problema);
}

// ---------------------------------------------------------------- lexer

namespace {

// Fim closes the lexeme list; the parser relies on it as a last element that is never passed.
enum class TnToken { Nome, Numero, Texto, AbreParen, FechaParen, AbreLista, FechaLista, Virgula, Menos, Fim };

using TnLexema = TnLexemaDe<TnToken>;

// The minus sign is a token of its own and not part of a number, so the parser joins the two and
// can place an error at the sign.
constexpr TnPontuacao<TnToken> kPontuacao[] = {
    {'(', TnToken::AbreParen},  {')', TnToken::FechaParen}, {'[', TnToken::AbreLista},
    {']', TnToken::FechaLista}, {',', TnToken::Virgula},    {'-', TnToken::Menos}};

bool EhInicioNome(char c) { return EhLetra(c) || c == '_'; }
// A digit may continue a name but not start one: A1 is a name, while 1A does not begin as one.
bool EhParteNome(char c) { return EhInicioNome(c) || EhDigito(c); }

class TnLexer : private TnLeitorLexico {
 public:
  explicit TnLexer(std::string_view texto) : TnLeitorLexico(texto, {EhInicioNome, EhParteNome}) {}

  std::vector<TnLexema> Ler() { return LerLexemas<TnToken>(kPontuacao); }

 private:
  // Turns a lexical error into the same exception the parser throws, with its position in the same
  // text.
  void LancarErro(std::size_t offset, const std::string& problema) const override {
    fw::Falhar(Texto(), offset, problema);
  }
};

}  // namespace

// ---------------------------------------------------------------- tree

enum class TnTipoNo { Literal, Campo, Lista, Vazio, Interna, Registrada };

enum class TnInterna {
  If, Case, And, Or, Not, Igual, Diferente, MaiorQue, MenorQue, MaiorIgual, MenorIgual,
  In, Vazio, Somar, Subtrair, IncDay, Copy, MonthOf, PrimeiroDiaData, FormState, Externo, ExternoSemCache,
};

// One node of the tree. The children are a call's arguments in order, or a list's items; for CASE,
// children 1 and 2 are themselves lists. The parser completes a node before handing it on, and
// evaluation only reads it.
struct TnNoExpressao {
  TnTipoNo tipo = TnTipoNo::Literal;
  std::size_t offset = 0;
  TnValor valor;        // literal
  std::string nome;     // field or function, upper case
  TnInterna interna{};  // built-in
  // Filled while parsing, for EXTERNO and EXTERNOSEMCACHE too. Sharing ownership keeps the
  // function alive as long as the tree refers to it.
  std::shared_ptr<const TnFuncaoExpressao> funcao;  // registered function
  std::vector<TnNoExpressao> filhos;
};

namespace {

// What a built-in accepts: how many arguments, which must be lists, which
// may be left out, and whether lists elsewhere are spread into arguments.
struct TnAssinatura {
  const char* nome;
  TnInterna interna;
  std::size_t minimo;
  std::size_t maximo;  // SIZE_MAX: any number
  // Argument positions count from 0 here and in the next field, whereas error messages count from
  // 1.
  std::vector<std::size_t> listas;
  // Positions that may be written but left blank, which is not the same as passing fewer
  // arguments. IF takes IF(c,,x) because position 1 is listed, yet refuses IF(c) for having fewer
  // than 2.
  std::vector<std::size_t> opcionais;
  bool espalhaListas;
};

constexpr std::size_t kMuitos = static_cast<std::size_t>(-1);

// The evaluator reads children by index without checking them, so these minimums and list
// positions are what keep its accesses in range. INCDAY(d) is accepted with one argument, but
// INCDAY(d,) is refused, since its second position is not optional.
const std::vector<TnAssinatura>& Assinaturas() {
  static const std::vector<TnAssinatura> todas = {
      {"IF", TnInterna::If, 2, 3, {}, {1, 2}, false},
      {"CASE", TnInterna::Case, 3, 4, {1, 2}, {3}, false},
      {"AND", TnInterna::And, 1, kMuitos, {}, {}, true},
      {"OR", TnInterna::Or, 1, kMuitos, {}, {}, true},
      {"NOT", TnInterna::Not, 1, 1, {}, {}, false},
      {"IGUAL", TnInterna::Igual, 2, 2, {}, {}, false},
      {"DIFERENTE", TnInterna::Diferente, 2, 2, {}, {}, false},
      {"MAIORQUE", TnInterna::MaiorQue, 2, 2, {}, {}, false},
      {"MENORQUE", TnInterna::MenorQue, 2, 2, {}, {}, false},
      {"MAIORIGUAL", TnInterna::MaiorIgual, 2, 2, {}, {}, false},
      {"MENORIGUAL", TnInterna::MenorIgual, 2, 2, {}, {}, false},
      {"IN", TnInterna::In, 2, 2, {1}, {}, false},
      {"VAZIO", TnInterna::Vazio, 1, 1, {}, {}, false},
      {"SOMAR", TnInterna::Somar, 1, kMuitos, {}, {}, true},
      {"SUBTRAIR", TnInterna::Subtrair, 1, kMuitos, {}, {}, true},
      {"INCDAY", TnInterna::IncDay, 1, 2, {}, {}, false},
      {"COPY", TnInterna::Copy, 3, 3, {}, {}, false},
      {"MONTHOF", TnInterna::MonthOf, 1, 1, {}, {}, false},
      {"RETORNARPRIMEIRODIADATA", TnInterna::PrimeiroDiaData, 1, 1, {}, {}, false},
      {"FORMSTATE", TnInterna::FormState, 1, 1, {}, {}, false},
      {"EXTERNO", TnInterna::Externo, 1, 2, {1}, {}, false},
      {"EXTERNOSEMCACHE", TnInterna::ExternoSemCache, 1, 2, {1}, {}, false},
  };
  return todas;
}

// Compares exactly, so the name must already be in upper case, as Chamada passes it.
const TnAssinatura* ProcurarInterna(std::string_view nome) {
  for (const auto& a : Assinaturas())
    if (nome == a.nome) return &a;
  return nullptr;
}

bool Contem(const std::vector<std::size_t>& v, std::size_t i) { return std::find(v.begin(), v.end(), i) != v.end(); }

// Builds the wording for a wrong count: "de 2 a 3 argumentos" for IF, "ao menos 1 argumento(s)"
// for AND.
std::string QuantosArgumentos(const TnAssinatura& a) {
  if (a.maximo == kMuitos) return "ao menos " + std::to_string(a.minimo) + " argumento(s)";
  if (a.minimo == a.maximo) return std::to_string(a.minimo) + " argumento(s)";
  return "de " + std::to_string(a.minimo) + " a " + std::to_string(a.maximo) + " argumentos";
}

// Recursive descent over the lexemes, with one method per construct. Each method starts at its
// first lexeme and leaves the position just after its last. The text is only viewed, so it must
// outlive the parser.
class TnParser {
 public:
  explicit TnParser(std::string_view texto) : t_(texto), lex_(TnLexer(texto).Ler()) {}

  TnNoExpressao Compilar() {
    if (Atual().tipo == TnToken::Fim) Falhar(t_, 0, "expressão vazia");
    TnNoExpressao raiz = Expressao();
    // Stops text such as "A B", where a complete expression is followed by something that cannot
    // continue it.
    if (Atual().tipo != TnToken::Fim) Falhar(t_, Atual().offset, "esperado o fim da expressão");
    return NaoLista(std::move(raiz));
  }

 private:
  const TnLexema& Atual() const { return lex_[i_]; }
  const TnLexema& Seguinte() const { return lex_[std::min(i_ + 1, lex_.size() - 1)]; }
  // Returns a copy and stays put on the last lexeme, so reading on at the end keeps giving Fim
  // instead of running out of the list.
  TnLexema Consumir() { return lex_[i_ < lex_.size() - 1 ? i_++ : i_]; }

  // The word is an operator only where one can stand. At the start of an operand, OR(a, b) is read
  // as a call by Nome.
  bool EhInfixo(const char* palavra) const {
    return Atual().tipo == TnToken::Nome && IguaisSemCaixa(Atual().texto, palavra);
  }

  // OR calls AND for its operands, so AND binds tighter: A OR B AND C becomes OR(A, AND(B, C)).
  TnNoExpressao Expressao() { return Infixo("OR", TnInterna::Or, [this] { return Infixo("AND", TnInterna::And, [this] { return Termo(); }); }); }

  template <class F>
  TnNoExpressao Infixo(const char* palavra, TnInterna interna, F operando) {
    TnNoExpressao esquerda = operando();
    // Each turn makes the result so far the left child, so A OR B OR C becomes OR(OR(A, B), C).
    while (EhInfixo(palavra)) {
      TnNoExpressao no;
      no.tipo = TnTipoNo::Interna;
      no.interna = interna;
      no.nome = palavra;
      // The node takes the operator's position, so a failed conversion of an operand is reported
      // at the word and not at the operand.
      no.offset = Consumir().offset;
      no.filhos.push_back(NaoLista(std::move(esquerda)));
      no.filhos.push_back(NaoLista(operando()));
      esquerda = std::move(no);
    }
    return esquerda;
  }

  TnNoExpressao Termo() {
    const TnLexema& lx = Atual();
    switch (lx.tipo) {
      case TnToken::Numero: return Numero(Consumir(), false);
      case TnToken::Menos: return NumeroNegativo();
      case TnToken::Texto: return Literal(Consumir().offset, TnValor(lx.texto));
      case TnToken::AbreLista: return Lista();
      case TnToken::Nome: return Nome();
      default: break;
    }
    Falhar(t_, lx.offset, lx.tipo == TnToken::Fim ? "expressão incompleta: esperado um valor" : "esperado um valor em vez de '" + lx.texto + "'");
  }

  // Lists stand only as arguments of a call.
  TnNoExpressao NaoLista(TnNoExpressao no) const {
    // A bare list has no value of its own. Refusing it for the root and for infix operands leaves
    // lists only under calls, where ValidarInterna or EspalharListas deals with them.
    if (no.tipo == TnTipoNo::Lista) Falhar(t_, no.offset, "lista fora dos argumentos de uma função");
    return no;
  }

  static TnNoExpressao Literal(std::size_t offset, TnValor valor) {
    TnNoExpressao no;
    no.tipo = TnTipoNo::Literal;
    no.offset = offset;
    no.valor = std::move(valor);
    return no;
  }

  TnNoExpressao NumeroNegativo() {
    const std::size_t offset = Consumir().offset;
    if (Atual().tipo != TnToken::Numero) Falhar(t_, Atual().offset, "esperado um número depois de '-'");
    TnNoExpressao no = Numero(Consumir(), true);
    // The literal is placed at the sign rather than at the digits.
    no.offset = offset;
    return no;
  }

  TnNoExpressao Numero(const TnLexema& lx, bool negativo) {
    // The sign is joined before conversion because the lowest 64-bit integer has no positive
    // counterpart: -9223372036854775808 is read, while the same digits without the sign are out of
    // range.
    const std::string digitos = (negativo ? "-" : "") + lx.texto;
    if (lx.texto.find('.') != std::string::npos) {
      auto d = TnDecimal::Ler(digitos);
      if (!d) Falhar(t_, lx.offset, "número inválido '" + lx.texto + "'");
      return Literal(lx.offset, TnValor(*d));
    }
    try {
      const long long v = std::stoll(digitos);
      // Takes the narrowest of the two integer types: 2147483647 is stored in 32 bits, 2147483648
      // in 64. A number with a point never gets here and stays an exact decimal.
      if (v >= INT32_MIN && v <= INT32_MAX) return Literal(lx.offset, TnValor(static_cast<std::int32_t>(v)));
      return Literal(lx.offset, TnValor(static_cast<std::int64_t>(v)));
    } catch (const std::out_of_range&) {
      Falhar(t_, lx.offset, "número grande demais '" + lx.texto + "'");
    }
  }

  TnNoExpressao Lista() {
    TnNoExpressao no;
    no.tipo = TnTipoNo::Lista;
    no.offset = Consumir().offset;
    // An empty list is accepted only in this form. After a comma an item is required, so [1,]
    // fails when the bracket is met instead of a value.
    if (Atual().tipo == TnToken::FechaLista) {
      Consumir();
      return no;
    }
    for (;;) {
      if (Atual().tipo == TnToken::AbreLista) Falhar(t_, Atual().offset, "lista dentro de lista");
      no.filhos.push_back(Expressao());
      const TnLexema lx = Consumir();
      if (lx.tipo == TnToken::FechaLista) return no;
      if (lx.tipo != TnToken::Virgula) Falhar(t_, lx.offset, "esperado \",\" ou \"]\"");
    }
  }

  TnNoExpressao Nome() {
    const TnLexema lx = Consumir();
    const std::string nome = EmMaiusculas(lx.texto);
    // The parenthesis is tested first, so TRUE and FALSE are literals only when not written as a
    // call. Field names leave here in upper case, which is how the row is asked for them.
    if (Atual().tipo == TnToken::AbreParen) return Chamada(lx.offset, nome);
    if (nome == "TRUE" || nome == "FALSE") return Literal(lx.offset, TnValor(nome == "TRUE"));
    TnNoExpressao no;
    no.tipo = TnTipoNo::Campo;
    no.offset = lx.offset;
    no.nome = nome;
    return no;
  }

  TnNoExpressao Chamada(std::size_t offset, const std::string& nome) {
    TnNoExpressao no;
    no.offset = offset;
    no.nome = nome;
    Consumir();  // "("
    // Empty parentheses mean no arguments at all; without this test Argumentos would record one
    // absent argument.
    if (Atual().tipo == TnToken::FechaParen) {
      Consumir();
    } else {
      Argumentos(no);
    }
    // Built-ins are looked up first, so a registered function of the same name is not reached by a
    // direct call.
    if (const TnAssinatura* a = ProcurarInterna(nome)) {
      no.tipo = TnTipoNo::Interna;
      no.interna = a->interna;
      ValidarInterna(no, *a);
    } else {
      no.tipo = TnTipoNo::Registrada;
      no.funcao = Registrada(nome, offset);
      EspalharListas(no);
    }
    return no;
  }

  void Argumentos(TnNoExpressao& no) {
    for (;;) {
      // A separator where a value should start records an absent argument. F(a,,b) gets three
      // children with the middle one absent, and F(a,) gets two. Whether that is allowed is
      // decided later, by the function called.
      if (Atual().tipo == TnToken::Virgula || Atual().tipo == TnToken::FechaParen) {
        TnNoExpressao vazio;
        vazio.tipo = TnTipoNo::Vazio;
        vazio.offset = Atual().offset;
        no.filhos.push_back(std::move(vazio));
      } else {
        no.filhos.push_back(Expressao());
      }
      const TnLexema lx = Consumir();
      if (lx.tipo == TnToken::FechaParen) return;
      if (lx.tipo != TnToken::Virgula) Falhar(t_, lx.offset, "esperado \",\" ou \")\" nos argumentos de " + no.nome);
    }
  }

  std::shared_ptr<const TnFuncaoExpressao> Registrada(const std::string& nome, std::size_t offset) const {
    auto funcao = FieldExpressionFunctions().PegarFuncao(nome);
    // The start of this message is matched by the dictionary's entry checks to excuse functions of
    // libraries not yet loaded; changing the wording here changes that check.
    if (!funcao) Falhar(t_, offset, "função desconhecida " + nome);
    return funcao;
  }

  void ValidarInterna(TnNoExpressao& no, const TnAssinatura& a) {
    // Lists are spread before counting, so AND([a, b, c]) counts as three arguments and AND([]) as
    // none, which its minimum of one refuses.
    if (a.espalhaListas) EspalharListas(no);
    const std::size_t n = no.filhos.size();
    if (n < a.minimo || n > a.maximo) Falhar(t_, no.offset, no.nome + " espera " + QuantosArgumentos(a) + ", recebeu " + std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
      // An empty list written where an optional value goes is that value
      // left out: IF(c, x, []) and CASE(v, [..], [..], []) answer no value.
      TnNoExpressao& vazia = no.filhos[i];
      if (vazia.tipo == TnTipoNo::Lista && vazia.filhos.empty() && !Contem(a.listas, i) && Contem(a.opcionais, i))
        vazia.tipo = TnTipoNo::Vazio;
      const TnNoExpressao& f = no.filhos[i];
      if (f.tipo == TnTipoNo::Vazio && !Contem(a.opcionais, i)) Falhar(t_, f.offset, "argumento ausente em " + no.nome);
      const bool lista = f.tipo == TnTipoNo::Lista;
      if (Contem(a.listas, i) && !lista) Falhar(t_, f.offset, no.nome + " espera uma lista entre [ ] no argumento " + std::to_string(i + 1));
      if (!Contem(a.listas, i) && lista) Falhar(t_, f.offset, no.nome + " não espera uma lista no argumento " + std::to_string(i + 1));
    }
    // Caso uses the index found among the keys to pick a result, so equal sizes keep that index in
    // range.
    if (a.interna == TnInterna::Case && no.filhos[1].filhos.size() != no.filhos[2].filhos.size())
      Falhar(t_, no.filhos[2].offset, "CASE: as listas de chaves e de resultados têm tamanhos diferentes");
    if (a.interna == TnInterna::Externo || a.interna == TnInterna::ExternoSemCache) ResolverExterno(no);
  }

  void ResolverExterno(TnNoExpressao& no) const {
    const TnNoExpressao& nome = no.filhos[0];
    // The name must be a literal text because the function is resolved now, during parsing. A name
    // computed from a field could not be checked before evaluation.
    if (nome.tipo != TnTipoNo::Literal || !std::holds_alternative<std::string>(nome.valor.Bruto()))
      Falhar(t_, nome.offset, no.nome + " espera o nome da função entre aspas");
    no.funcao = Registrada(EmMaiusculas(ApararEspacos(nome.valor.ComoString())), nome.offset);
  }

  // AND([a, b]) and AND(a, b) read alike.
  void EspalharListas(TnNoExpressao& no) const {
    // Spreading one level is enough, since a list inside a list is refused when it is read. Absent
    // arguments are refused too, so a registered function receives a text for every position.
    std::vector<TnNoExpressao> planos;
    for (auto& f : no.filhos) {
      if (f.tipo == TnTipoNo::Vazio) Falhar(t_, f.offset, "argumento ausente em " + no.nome);
      if (f.tipo != TnTipoNo::Lista) {
        planos.push_back(std::move(f));
        continue;
      }
      for (auto& item : f.filhos) planos.push_back(std::move(item));
    }
    no.filhos = std::move(planos);
  }

  std::string_view t_;
  std::vector<TnLexema> lex_;
  std::size_t i_ = 0;
};

void ColetarReferencias(const TnNoExpressao& no, std::vector<std::string>& campos, bool& usaEstado) {
  // A field is recorded once, at its first appearance. IF(A, B, A) yields A, B.
  if (no.tipo == TnTipoNo::Campo && std::find(campos.begin(), campos.end(), no.nome) == campos.end()) campos.push_back(no.nome);
  if (no.tipo == TnTipoNo::Interna && no.interna == TnInterna::FormState) usaEstado = true;
  for (const auto& f : no.filhos) ColetarReferencias(f, campos, usaEstado);
}

}  // namespace

// ---------------------------------------------------------------- values

namespace {

enum class TnClasse { Nulo, Numero, Data, Texto, Booleano };

// The class decides which rules apply when values are compared or converted. Booleans need a
// branch of their own, since the generic last one would count them as numbers; blobs are treated
// as texts.
TnClasse ClasseDe(const TnValor& v) {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return TnClasse::Nulo; },
                        [](const std::string&) { return TnClasse::Texto; },
                        [](const TnBlob&) { return TnClasse::Texto; },
                        [](TnData) { return TnClasse::Data; },
                        [](TnDataHora) { return TnClasse::Data; },
                        [](bool) { return TnClasse::Booleano; },
                        [](const auto&) { return TnClasse::Numero; },
                    },
                    v.Bruto());
}

TnDecimal ComoNumero(const TnValor& v) {
  if (const double* d = std::get_if<double>(&v.Bruto())) return TnDecimal::DeDouble(*d, -1);
  // A date counts as days, with the time as a fraction: milliseconds equal to a day and a half
  // become 1.5.
  if (ClasseDe(v) == TnClasse::Data) return TnDecimal::DeDouble(static_cast<double>(v.ComoDataHora().Milissegundos()) / TnDataHora::kMsDia, -1);
  if (const bool* b = std::get_if<bool>(&v.Bruto())) return TnDecimal(*b ? 1 : 0);
  return v.ComoDecimal();
}

std::optional<TnDecimal> TextoNumerico(const TnValor& v) { return TnDecimal::Ler(ApararEspacos(v.ComoString())); }

std::optional<TnDataHora> TextoData(const TnValor& v) { return TnDataHora::Ler(ApararEspacos(v.ComoString())); }

template <class T>
int Ordem(const T& a, const T& b) {
  // Uses only the less-than operator and gives -1, 0 or 1, which callers may negate.
  return a < b ? -1 : (b < a ? 1 : 0);
}

int CompararTextos(const TnValor& a, const TnValor& b) { return Ordem(a.ComoString(), b.ComoString()); }

// A text against another kind: read as that kind when it can be, else both as texts.
int CompararComTexto(const TnValor& texto, const TnValor& outro, bool textoAEsquerda) {
  int r;
  const TnClasse classe = ClasseDe(outro);
  if (classe == TnClasse::Numero || classe == TnClasse::Booleano) {
    // "10" against 9 compares as 10 and 9 and gives 1. "abc" is not a number, so it is compared
    // with the text "9" instead.
    auto n = TextoNumerico(texto);
    r = n ? Ordem(*n, ComoNumero(outro)) : Ordem(texto.ComoString(), TextoArgumento(outro));
  } else {
    auto d = TextoData(texto);
    // A blank text is taken as the zero date, so it equals an empty date instead of falling back
    // to a comparison of texts.
    if (ApararEspacos(texto.ComoString()).empty()) d = TnDataHora();
    r = d ? Ordem(*d, outro.ComoDataHora()) : Ordem(texto.ComoString(), TextoArgumento(outro));
  }
  // The comparison above puts the text first, so the sign is turned when the text was the right
  // operand.
  return textoAEsquerda ? r : -r;
}

// The other side's empty value, for null in an ordering.
TnValor VazioDoTipo(const TnValor& outro) {
  switch (ClasseDe(outro)) {
    case TnClasse::Numero: return TnValor(std::int32_t{0});
    case TnClasse::Data: return TnValor(TnData());
    case TnClasse::Booleano: return TnValor(false);
    default: return TnValor(std::string());
  }
}

bool SemValorTextual(const TnValor& v) {
  return v.EhNulo() || (ClasseDe(v) == TnClasse::Texto && v.ComoString().empty());
}

}  // namespace

// Orders two values, returning a negative number, zero or a positive one. A null becomes the other
// side's empty value, which is not null, so the recursion goes one level deep: null against 5
// compares 0 with 5 and gives -1.
int CompararValores(const TnValor& a, const TnValor& b) {
  if (a.EhNulo() && b.EhNulo()) return 0;
  if (a.EhNulo()) return CompararValores(VazioDoTipo(b), b);
  if (b.EhNulo()) return CompararValores(a, VazioDoTipo(a));
  const TnClasse ca = ClasseDe(a), cb = ClasseDe(b);
  // Two texts are compared as texts even when both hold numbers, so "10" comes before "9".
  if (ca == TnClasse::Texto && cb == TnClasse::Texto) return CompararTextos(a, b);
  if (ca == TnClasse::Texto) return CompararComTexto(a, b, true);
  if (cb == TnClasse::Texto) return CompararComTexto(b, a, false);
  if (ca == TnClasse::Data && cb == TnClasse::Data) return Ordem(a.ComoDataHora(), b.ComoDataHora());
  // What is left are numbers, booleans and dates in mixed pairs or two of the first kinds; all of
  // them have a numeric reading.
  return Ordem(ComoNumero(a), ComoNumero(b));
}

bool ValoresIguais(const TnValor& a, const TnValor& b) {
  // Null equals only null or an empty text. Null and 0 are therefore different here although
  // CompararValores gives 0 for them, and a text of blanks does not equal null either.
  if (a.EhNulo() || b.EhNulo()) return SemValorTextual(a) && SemValorTextual(b);
  return CompararValores(a, b) == 0;
}

// Null, zero, an empty date and a blank text are false. A text holding a number follows that
// number, so "0" is false and "2" true; any other text must be one the boolean conversion knows,
// or the error quotes it.
bool EhVerdadeiro(const TnValor& valor) {
  switch (ClasseDe(valor)) {
    case TnClasse::Nulo: return false;
    case TnClasse::Booleano: return valor.ComoBoolean();
    case TnClasse::Data: return valor.ComoDataHora().Milissegundos() != 0;
    case TnClasse::Numero: return !ComoNumero(valor).EhZero();
    case TnClasse::Texto: break;
  }
  const std::string_view texto = ApararEspacos(valor.ComoString());
  if (texto.empty()) return false;
  if (auto n = TnDecimal::Ler(texto)) return !n->EhZero();
  try {
    return TnValor(std::string(texto)).ComoBoolean();
  } catch (const EConvertError&) {
    throw EConvertError("O texto \"" + std::string(texto) + "\" não é um valor lógico");
  }
}

// The text form in which values reach registered functions. An empty date becomes an empty text,
// and a date-time at midnight is written without its time.
std::string TextoArgumento(const TnValor& valor) {
  return std::visit(TnSobrecarga{
                        [](TnData d) { return d.EhZero() ? std::string() : d.ParaTextoBR(); },
                        [](TnDataHora d) {
                          if (d.Milissegundos() == 0) return std::string();
                          return d.MilissegundosDoDia() == 0 ? d.Data().ParaTextoBR() : d.ParaTextoBR();
                        },
                        [&valor](const auto&) { return valor.ComoString(); },
                    },
                    valor.Bruto());
}

// ---------------------------------------------------------------- evaluation

const TnValor* TnContextoAvaliacao::ProcurarExterno(const std::string& chave) const {
  // Returns null when nothing is stored under the key, which differs from a stored null value:
  // that one comes back as a pointer to it.
  auto it = cache_.find(chave);
  return it == cache_.end() ? nullptr : &it->second;
}

void TnContextoAvaliacao::GuardarExterno(std::string chave, TnValor valor) { cache_[std::move(chave)] = std::move(valor); }

namespace {

// Index of the byte where the n-th (0-based) character starts.
std::size_t OffsetDoCaractere(std::string_view texto, std::size_t n) {
  // Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. In "Férias"
  // character 2 starts at byte 3, since the second letter takes two bytes. Past the end, the
  // result is the text's size.
  std::size_t p = 0;
  for (; p < texto.size() && n > 0; --n) {
    ++p;
    while (p < texto.size() && (static_cast<unsigned char>(texto[p]) & 0xC0) == 0x80) ++p;
  }
  return p;
}

// COPY as the host's text routine does: a start before 1 is 1, a count past the end stops there.
std::string CopiarCaracteres(std::string_view texto, std::int64_t inicio, std::int64_t quantos) {
  if (quantos <= 0) return {};
  // Start and count are in characters, the cut in bytes. COPY('Férias', 2, 3) starts at byte 1,
  // spans 4 bytes and gives "éri".
  const std::size_t de = OffsetDoCaractere(texto, static_cast<std::size_t>(std::max<std::int64_t>(inicio, 1) - 1));
  const std::size_t ate = de + OffsetDoCaractere(texto.substr(de), static_cast<std::size_t>(quantos));
  return std::string(texto.substr(de, ate - de));
}

// Null, blank text and the zero date all mean no date and give an empty optional. A text that
// cannot be read as a date throws, so a wrong value is not mistaken for a missing one.
std::optional<TnDataHora> DataDoValor(const TnValor& v) {
  if (ClasseDe(v) == TnClasse::Texto) {
    if (ApararEspacos(v.ComoString()).empty()) return std::nullopt;
    auto d = TextoData(v);
    if (!d) throw EConvertError("O texto \"" + v.ComoString() + "\" não é uma data");
    return d;
  }
  if (v.EhNulo()) return std::nullopt;
  TnDataHora d = v.ComoDataHora();
  if (d.Milissegundos() == 0) return std::nullopt;
  return d;
}

bool EhInteiro(const TnValor& v) {
  return std::holds_alternative<std::int16_t>(v.Bruto()) || std::holds_alternative<std::int32_t>(v.Bruto()) ||
         std::holds_alternative<std::int64_t>(v.Bruto());
}

// Evaluates one tree for one row. It holds references to the text, the row and the context, and is
// created for a single call.
class TnAvaliador {
 public:
  TnAvaliador(const std::string& texto, ITnLinhaExpressao& linha, TnContextoAvaliacao& contexto)
      : texto_(texto), linha_(linha), contexto_(contexto) {}

  TnValor Avaliar(const TnNoExpressao& no) {
    switch (no.tipo) {
      case TnTipoNo::Literal: return no.valor;
      case TnTipoNo::Vazio: return TnValor();
      case TnTipoNo::Campo: return Campo(no);
      case TnTipoNo::Lista: Falhar(texto_, no.offset, "lista fora do lugar");
      case TnTipoNo::Registrada: return Chamar(no, no.nome, no.filhos, true);
      case TnTipoNo::Interna: break;
    }
    return Interna(no);
  }

 private:
  // Conversion faults of a built-in become errors of the expression at that call.
  template <class F>
  auto Protegido(const TnNoExpressao& no, F f) {
    try {
      return f();
    } catch (const EConvertError& e) {
      Falhar(texto_, no.offset, no.nome + ": " + e.what());
    } catch (const std::overflow_error& e) {
      Falhar(texto_, no.offset, no.nome + ": " + e.what());
    } catch (const std::invalid_argument& e) {
      Falhar(texto_, no.offset, no.nome + ": " + e.what());
    } catch (const std::out_of_range& e) {
      Falhar(texto_, no.offset, no.nome + ": " + e.what());
    }
  }

  bool Condicao(const TnNoExpressao& no, const TnNoExpressao& filho) {
    TnValor v = Avaliar(filho);
    return Protegido(no, [&] { return EhVerdadeiro(v); });
  }

  TnValor Campo(const TnNoExpressao& no) {
    try {
      return linha_.ValorCampo(no.nome);
    } catch (const std::exception& e) {
      // Whatever the row throws is reported at the field's position, with the field's name and the
      // original message.
      Falhar(texto_, no.offset, "o campo " + no.nome + " não pôde ser lido: " + e.what());
    }
  }

  TnValor Interna(const TnNoExpressao& no) {
    const auto& f = no.filhos;
    switch (no.interna) {
      // Only the branch taken is evaluated, so the other may hold something that would fail for
      // this row. A missing or blank branch gives null.
      case TnInterna::If: return Condicao(no, f[0]) ? Avaliar(f[1]) : (f.size() > 2 ? Avaliar(f[2]) : TnValor());
      case TnInterna::Case: return Caso(no);
      case TnInterna::And: return TnValor(Todos(no, true));
      // OR is the negation of "all are false". For OR(0, 1, x) the check fails at 1, x is not
      // evaluated and the answer is true.
      case TnInterna::Or: return TnValor(!Todos(no, false));
      case TnInterna::Not: return TnValor(!Condicao(no, f[0]));
      case TnInterna::Igual: return Comparar(no, [](int r) { return r == 0; });
      case TnInterna::Diferente: return Comparar(no, [](int r) { return r != 0; });
      case TnInterna::MaiorQue: return Comparar(no, [](int r) { return r > 0; });
      case TnInterna::MenorQue: return Comparar(no, [](int r) { return r < 0; });
      case TnInterna::MaiorIgual: return Comparar(no, [](int r) { return r >= 0; });
      case TnInterna::MenorIgual: return Comparar(no, [](int r) { return r <= 0; });
      case TnInterna::In: return TnValor(IndiceNaLista(no, Avaliar(f[0]), f[1]) >= 0);
      case TnInterna::Vazio: return TnValor(Vazio(no, Avaliar(f[0])));
      case TnInterna::Somar: return Somar(no, 1);
      case TnInterna::Subtrair: return Somar(no, -1);
      case TnInterna::IncDay: return IncDay(no);
      case TnInterna::Copy: return Copy(no);
      case TnInterna::MonthOf: return MonthOf(no);
      case TnInterna::PrimeiroDiaData: return PrimeiroDiaData(no);
      case TnInterna::FormState: return TnValor(linha_.EstadoModulo(TextoArgumento(Avaliar(f[0]))));
      case TnInterna::Externo: return Externo(no, true);
      case TnInterna::ExternoSemCache: return Externo(no, false);
    }
    throw std::logic_error("função interna sem avaliação");
  }

  // AND stops at the first false, OR (asking for all false) at the first true.
  bool Todos(const TnNoExpressao& no, bool esperado) {
    for (const auto& f : no.filhos)
      if (Condicao(no, f) != esperado) return false;
    return true;
  }

  template <class Teste>
  TnValor Comparar(const TnNoExpressao& no, Teste teste) {
    // Both operands are evaluated in any case, left first; only the comparison itself is guarded.
    TnValor a = Avaliar(no.filhos[0]);
    TnValor b = Avaliar(no.filhos[1]);
    return Protegido(no, [&] {
      // Equality keeps null apart from 0; the orderings take null as empty.
      if (no.interna == TnInterna::Igual) return TnValor(ValoresIguais(a, b));
      if (no.interna == TnInterna::Diferente) return TnValor(!ValoresIguais(a, b));
      return TnValor(teste(CompararValores(a, b)));
    });
  }

  int IndiceNaLista(const TnNoExpressao& no, const TnValor& x, const TnNoExpressao& lista) {
    // Items are evaluated one by one up to the first equal one, so later items are not computed
    // and the first of two equal keys wins.
    for (std::size_t i = 0; i < lista.filhos.size(); ++i) {
      TnValor item = Avaliar(lista.filhos[i]);
      if (Protegido(no, [&] { return ValoresIguais(x, item); })) return static_cast<int>(i);
    }
    return -1;
  }

  // Only the chosen result is evaluated.
  TnValor Caso(const TnNoExpressao& no) {
    const auto& f = no.filhos;
    const int i = IndiceNaLista(no, Avaliar(f[0]), f[1]);
    // CASE(2, [1, 2], ['a', 'b'], 'c') finds the key at index 1 and answers 'b'. With no match and
    // no fourth argument the answer is null.
    if (i >= 0) return Avaliar(f[2].filhos[static_cast<std::size_t>(i)]);
    return f.size() > 3 ? Avaliar(f[3]) : TnValor();
  }

  bool Vazio(const TnNoExpressao& no, const TnValor& v) {
    return Protegido(no, [&] {
      switch (ClasseDe(v)) {
        case TnClasse::Nulo: return true;
        case TnClasse::Texto: return ApararEspacos(v.ComoString()).empty();
        case TnClasse::Data: return v.ComoDataHora().Milissegundos() == 0;
        // Numbers and booleans are never empty, so VAZIO(0) is false although 0 counts as false in
        // a condition.
        default: return false;
      }
    });
  }

  // A date plus numbers moves by days; numbers add exactly.
  TnValor Somar(const TnNoExpressao& no, int sinal) {
    TnValores valores;
    for (const auto& f : no.filhos) valores.push_back(Avaliar(f));
    return Protegido(no, [&] {
      // Only the first argument decides between date and number arithmetic. The parser required at
      // least one argument, so index 0 exists.
      if (ClasseDe(valores[0]) == TnClasse::Data) return SomarDias(valores, sinal);
      TnDecimal total = ComoNumero(valores[0]);
      bool inteiros = valores[0].EhNulo() || EhInteiro(valores[0]);
      for (std::size_t i = 1; i < valores.size(); ++i) {
        const TnDecimal parcela = ComoNumero(valores[i]);
        // The first value is the starting total and the sign applies to the rest: SUBTRAIR(10, 3,
        // 2) gives 5.
        total = sinal > 0 ? total + parcela : total - parcela;
        inteiros = inteiros && (valores[i].EhNulo() || EhInteiro(valores[i]));
      }
      // The result stays an integer only if every argument was an integer or null: SOMAR(1, 2)
      // gives the integer 3, SOMAR(1, 2.5) the decimal 3.5.
      return inteiros ? TnValor(total.ParaInt64()) : TnValor(total);
    });
  }

  static TnValor SomarDias(const TnValores& valores, int sinal) {
    TnDataHora data = valores[0].ComoDataHora();
    std::int64_t dias = 0;
    for (std::size_t i = 1; i < valores.size(); ++i) dias += valores[i].ComoInt64();
    // The day counts are added up first and the sign applied once, so subtracting 1 and 2 from a
    // date moves it back 3 days. The result keeps the kind of the first value, date or date-time.
    TnDataHora r = TnDataHora::DeMilissegundos(data.Milissegundos() + sinal * dias * TnDataHora::kMsDia);
    if (std::holds_alternative<TnData>(valores[0].Bruto())) return TnValor(r.Data());
    return TnValor(r);
  }

  TnValor IncDay(const TnNoExpressao& no) {
    TnValor data = Avaliar(no.filhos[0]);
    // Without a second argument the date moves forward one day.
    TnValor dias = no.filhos.size() > 1 ? Avaliar(no.filhos[1]) : TnValor(std::int32_t{1});
    return Protegido(no, [&] {
      auto d = DataDoValor(data);
      if (!d) return TnValor();
      TnDataHora r = TnDataHora::DeMilissegundos(d->Milissegundos() + dias.ComoInt64() * TnDataHora::kMsDia);
      // Only a date-time argument keeps its time; a date, or a text read as one, comes back as a
      // plain date.
      if (std::holds_alternative<TnDataHora>(data.Bruto())) return TnValor(r);
      return TnValor(r.Data());
    });
  }

  TnValor MonthOf(const TnNoExpressao& no) {
    TnValor data = Avaliar(no.filhos[0]);
    return Protegido(no, [&] {
      auto d = DataDoValor(data);
      return d ? TnValor(std::int32_t{d->Data().Mes()}) : TnValor();
    });
  }

  // The first day of the date's month; empty for an empty date.
  TnValor PrimeiroDiaData(const TnNoExpressao& no) {
    TnValor data = Avaliar(no.filhos[0]);
    return Protegido(no, [&] {
      auto d = DataDoValor(data);
      return d ? TnValor(d->Data().InicioDoMes()) : TnValor();
    });
  }

  TnValor Copy(const TnNoExpressao& no) {
    TnValor texto = Avaliar(no.filhos[0]);
    TnValor inicio = Avaliar(no.filhos[1]);
    TnValor quantos = Avaliar(no.filhos[2]);
    // The source is turned into its argument text first, so COPY also works on dates and numbers,
    // cutting from their written form.
    return Protegido(no, [&] { return TnValor(CopiarCaracteres(TextoArgumento(texto), inicio.ComoInt64(), quantos.ComoInt64())); });
  }

  TnValor Externo(const TnNoExpressao& no, bool usarCache) {
    static const std::vector<TnNoExpressao> semArgumentos;
    // The static empty list gives the reference something lasting to bind to when no argument list
    // was written.
    const auto& args = no.filhos.size() > 1 ? no.filhos[1].filhos : semArgumentos;
    // The name is trimmed and put in upper case as it was when resolved. A direct call and EXTERNO
    // with the same function and argument texts therefore share one cache entry.
    return Chamar(no, EmMaiusculas(ApararEspacos(no.filhos[0].valor.ComoString())), args, usarCache);
  }

  // A registered function's own errors (EnField, Abort, ...) pass through untouched.
  TnValor Chamar(const TnNoExpressao& no, const std::string& nome, const std::vector<TnNoExpressao>& filhos, bool usarCache) {
    TnArgumentosExpressao args;
    for (const auto& f : filhos) {
      TnValor v = Avaliar(f);
      // Arguments are compared and passed as texts, so values with the same written form lead to
      // the same cached result.
      args.push_back(Protegido(no, [&] { return TextoArgumento(v); }));
    }
    // The uncached form neither reads nor stores a result, so the function runs at each evaluation
    // and earlier entries stay as they are.
    if (!usarCache) return (*no.funcao)(args, linha_);
    std::string chave = ChaveCache(nome, args);
    if (const TnValor* guardado = contexto_.ProcurarExterno(chave)) return *guardado;
    TnValor r = (*no.funcao)(args, linha_);
    // Stored only after the function returned: if it throws, nothing is kept and the next
    // evaluation calls it again.
    contexto_.GuardarExterno(std::move(chave), r);
    return r;
  }

  static std::string ChaveCache(const std::string& nome, const TnArgumentosExpressao& args) {
    std::string chave = nome;
    // Each argument is preceded by a separator and its length, so different splits of the same
    // characters get different keys: "ab", "c" adds 2:ab and 1:c, while "a", "bc" adds 1:a and
    // 2:bc.
    for (const auto& a : args) chave += '\x1f' + std::to_string(a.size()) + ':' + a;
    return chave;
  }

  const std::string& texto_;
  ITnLinhaExpressao& linha_;
  TnContextoAvaliacao& contexto_;
};

}  // namespace

TnExpressaoCompilada::TnExpressaoCompilada(std::string_view texto) : texto_(texto) {
  // Parses the member copy and not the parameter, and the finished tree is const. Errors in
  // syntax, argument counts or function names thus surface on construction, before any row is
  // involved.
  raiz_ = std::make_shared<const TnNoExpressao>(TnParser(texto_).Compilar());
  ColetarReferencias(*raiz_, campos_, usaEstadoModulo_);
}

// The context lasts for this call only, so a function repeated within the expression runs once,
// but nothing is carried to the next evaluation.
TnValor TnExpressaoCompilada::Avaliar(ITnLinhaExpressao& linha) const {
  TnContextoAvaliacao contexto;
  return Avaliar(linha, contexto);
}

// Results already in the given context are reused. The cache key holds only the function's name
// and argument texts, not the row, so the caller decides how long one context may serve.
TnValor TnExpressaoCompilada::Avaliar(ITnLinhaExpressao& linha, TnContextoAvaliacao& contexto) const {
  return TnAvaliador(texto_, linha, contexto).Avaliar(*raiz_);
}

bool TnExpressaoCompilada::AvaliarCondicao(ITnLinhaExpressao& linha) const {
  TnContextoAvaliacao contexto;
  return AvaliarCondicao(linha, contexto);
}

bool TnExpressaoCompilada::AvaliarCondicao(ITnLinhaExpressao& linha, TnContextoAvaliacao& contexto) const {
  TnValor v = Avaliar(linha, contexto);
  try {
    return EhVerdadeiro(v);
  } catch (const EConvertError& e) {
    // The faulty value is the result of the whole expression, so the error is placed at its start.
    Falhar(texto_, 0, e.what());
  }
}

std::vector<std::string> CamposReferenciados(std::string_view expressao) {
  return TnExpressaoCompilada(expressao).CamposReferenciados();
}

// ---------------------------------------------------------------- in-memory row

void TnLinhaExpressaoValores::DefinirCampo(std::string_view nome, TnValor valor) {
  // Setting a field again replaces its value. The name is stored as given, while compiled
  // expressions ask for fields in upper case.
  campos_[std::string(nome)] = std::move(valor);
}

void TnLinhaExpressaoValores::DefinirEstadoModulo(std::string_view modulo, std::string estado) {
  estados_[std::string(modulo)] = std::move(estado);
}

TnValor TnLinhaExpressaoValores::ValorCampo(std::string_view nome) const {
  auto it = campos_.find(nome);
  // An unknown field is an error, which the evaluator reports at the field's place in the
  // expression. An unknown module, below, merely has an empty state.
  if (it == campos_.end()) throw std::out_of_range("campo desconhecido " + std::string(nome));
  return it->second;
}

std::string TnLinhaExpressaoValores::EstadoModulo(std::string_view modulo) const {
  auto it = estados_.find(modulo);
  return it == estados_.end() ? std::string() : it->second;
}

}  // namespace fw
