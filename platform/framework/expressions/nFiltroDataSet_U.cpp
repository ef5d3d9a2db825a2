/*
 * Compiles the text of a dataset filter or a field constraint into a tree and tests rows, or one
 * value, against it. TnLexer cuts the text into lexemes and TnParser builds the nodes by recursive
 * descent, giving every distinct field a slot in a list of names. TnAvaliador then walks the tree
 * and asks a TnLeitor for the value of a slot, which hides whether the row is read by name, by
 * index or is a single value. Conditions are plain true or false: a comparison that meets a null
 * is false. A blank text has no tree and accepts everything, and a filter with conditions needs
 * Vincular before it can be tested by index.
 */
#include "nFiltroDataSet_U.h"

#include "nLeitorLexico_U.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace fw {

// ---------------------------------------------------------------- errors

EnFiltro::EnFiltro(std::string filtro, std::size_t posicao, std::string problema)
    : std::runtime_error(MensagemErroPosicao("no filtro", filtro, posicao, problema)),
      filtro_(std::move(filtro)),
      posicao_(posicao),
      problema_(std::move(problema)) {}

// An error raised where the filter's text is not known, as in a row. Filtro() stays empty, and
// TnAvaliador::Campo takes that as the sign to raise it again with text and position. The base is
// initialised first, so it copies problema before the member moves it away.
EnFiltro::EnFiltro(std::string problema) : std::runtime_error(problema), problema_(std::move(problema)) {}

EnFiltro EnFiltro::CampoDesconhecido(std::string_view nome) {
  return EnFiltro("campo desconhecido '" + std::string(nome) + "'");
}

// The offset counts bytes in the text. Being noreturn, it can end a function that returns a value.
[[noreturn]] static void Falhar(std::string_view texto, std::size_t offset, const std::string& problema) {
  LancarNaPosicao<EnFiltro>(texto, offset, problema);
}

// ---------------------------------------------------------------- lexer

namespace {

// NomeColchete is kept apart from Nome because keywords are looked for only in Nome: [IN] is a
// field, IN is the operator.
enum class TnToken { Nome, NomeColchete, Numero, Texto, AbreParen, FechaParen, Virgula, Menos, Operador, Fim };

using TnLexema = TnLexemaDe<TnToken>;

// The minus sign is a lexeme of its own; the parser joins it to the number that must follow.
constexpr TnPontuacao<TnToken> kPontuacao[] = {
    {'(', TnToken::AbreParen}, {')', TnToken::FechaParen}, {',', TnToken::Virgula}, {'-', TnToken::Menos}};

// Names take accented letters and qualified names ("T.CAMPO").
bool EhInicioNome(char c) { return EhLetra(c) || c == '_' || EhByteNaoASCII(c); }
// The point belongs to the name, so "T.CAMPO" is one lexeme; neither a point nor a digit can start
// one.
bool EhParteNome(char c) { return EhInicioNome(c) || EhDigito(c) || c == '.'; }
// Holds more characters than the valid operators use, so that a run such as "==" is taken whole
// and reported as one unknown operator.
bool EhCaractereOperador(char c) { return std::string_view("=<>!~^&|*+/%").find(c) != std::string_view::npos; }

class TnLexer : private TnLeitorLexico {
 public:
  explicit TnLexer(std::string_view texto) : TnLeitorLexico(texto, {EhInicioNome, EhParteNome}) {}

  // The base class drives the reading and hands LerSimbolo a character of its own concern; nullopt
  // gives the character back as not recognised here.
  std::vector<TnLexema> Ler() {
    return LerLexemas<TnToken>(kPontuacao, [this](char c) { return LerSimbolo(c); });
  }

 private:
  void LancarErro(std::size_t offset, const std::string& problema) const override {
    // The fw:: is needed: inside the class the plain name finds the inherited Falhar, which takes
    // only an offset and a message.
    fw::Falhar(Texto(), offset, problema);
  }

  std::optional<TnLexema> LerSimbolo(char c) {
    if (c == '[') return LerNomeColchete();
    if (EhCaractereOperador(c)) return LerOperador();
    return std::nullopt;
  }

  // Takes everything up to the next ']', inner spaces included, and trims the ends: "[ NOME
  // CLIENTE ]" names the field "NOME CLIENTE". A name therefore cannot contain ']'.
  TnLexema LerNomeColchete() {
    const std::size_t inicio = Posicao();
    const std::size_t fecho = Texto().find(']', inicio + 1);
    if (fecho == std::string_view::npos) Falhar(inicio, "nome entre colchetes sem o ']' de fecho");
    const std::string_view nome = ApararEspacos(Texto().substr(inicio + 1, fecho - inicio - 1));
    if (nome.empty()) Falhar(inicio, "nome de campo vazio entre colchetes");
    // Steps over both brackets: for "[AB]" starting at 10, fecho is 13 and the step is 4.
    Avancar(fecho + 1 - inicio);
    return {TnToken::NomeColchete, inicio, std::string(nome)};
  }

  TnLexema LerOperador() {
    const std::size_t inicio = Posicao();
    // Takes the longest run of operator characters before judging it, so "<=" is not split into
    // "<" and "=". In "=-1" the run ends at the minus, which is not an operator character here.
    std::string op(LerEnquanto(EhCaractereOperador));
    static constexpr std::string_view kConhecidos[] = {"=", "<>", "!=", "<", "<=", ">", ">="};
    if (std::find(std::begin(kConhecidos), std::end(kConhecidos), op) == std::end(kConhecidos))
      Falhar(inicio, "operador desconhecido '" + op + "'");
    return {TnToken::Operador, inicio, std::move(op)};
  }
};

}  // namespace

// ---------------------------------------------------------------- tree

enum class TnTipoNoFiltro { Ou, E, Nao, Comparacao, Em, EhNulo, Como, Entre, Prefixo, Logico, Literal, Campo, Funcao };
enum class TnOperador { Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual };
enum class TnFuncaoFiltro { Upper, Lower, Trim, Substring };

// The order of filhos depends on tipo: for Em the tested value and then the list, for Entre the
// value, the lower and the upper limit, for Funcao the arguments as written. Children are held by
// value, so a node owns its whole subtree.
struct TnNoFiltro {
  TnTipoNoFiltro tipo = TnTipoNoFiltro::Literal;
  // Place in bytes where the condition or operand starts, used to point errors raised during
  // evaluation at the text.
  std::size_t offset = 0;
  TnOperador op = TnOperador::Igual;
  bool negado = false;  // NOT IN, NOT LIKE, NOT BETWEEN, IS NOT NULL, <> 'AB*'
  TnValor valor;        // literal; the prefix of a partial match
  int slot = -1;        // field: its place in CamposReferenciados
  TnFuncaoFiltro funcao{};
  std::vector<TnNoFiltro> filhos;
};

// ---------------------------------------------------------------- parser

namespace {

TnOperador LerOperadorComparacao(const std::string& op) {
  if (op == "=") return TnOperador::Igual;
  if (op == "<>" || op == "!=") return TnOperador::Diferente;
  if (op == "<") return TnOperador::Menor;
  if (op == "<=") return TnOperador::MenorIgual;
  if (op == ">") return TnOperador::Maior;
  // The lexer lets only the known operators through, so what is left here is ">=".
  return TnOperador::MaiorIgual;
}

// These words cannot be used as bare field names; in brackets they can. NULL, TRUE and FALSE are
// missing because LerNomeOperando turns them into literals before asking.
bool EhPalavraReservada(std::string_view nome) {
  static constexpr std::string_view kPalavras[] = {"AND", "OR", "NOT", "IN", "IS", "LIKE", "BETWEEN"};
  return std::any_of(std::begin(kPalavras), std::end(kPalavras),
                     [&](std::string_view p) { return IguaisSemCaixa(p, nome); });
}

bool EhTextoLiteral(const TnNoFiltro& no) {
  return no.tipo == TnTipoNoFiltro::Literal && std::holds_alternative<std::string>(no.valor.Bruto());
}
// A literal node whose value was never set holds null; that is how the word NULL is represented.
bool EhNuloLiteral(const TnNoFiltro& no) { return no.tipo == TnTipoNoFiltro::Literal && no.valor.EhNulo(); }

// The grammar is layered as LerOu, LerE, LerNao and LerCondicao, from the loosest binding to the
// tightest, each calling the next. A parser serves one text: call Ler first, then take the public
// lists it has filled.
class TnParser {
 public:
  // The whole text is cut into lexemes before any parsing, so a bad character near the end is
  // reported ahead of a grammar mistake near the start.
  explicit TnParser(std::string_view texto) : texto_(texto), lexemas_(TnLexer(texto).Ler()) {}

  TnNoFiltro Ler() {
    TnNoFiltro raiz = LerOu();
    // Without this check a surplus ')' would get the general message about a missing operator,
    // which does not say what is wrong.
    if (Atual().tipo == TnToken::FechaParen) Falhar(texto_, Atual().offset, "')' sem o '(' correspondente");
    if (Atual().tipo != TnToken::Fim) FalharEsperandoOperador();
    return raiz;
  }

  // campos and offsetsCampos run in parallel: the same index gives a name in capitals and the
  // place of its first mention. A node's slot is that index.
  std::vector<std::string> campos;
  std::vector<std::size_t> offsetsCampos;
  // True once the text has an IS NULL, or an = or <> against NULL, anywhere. Constraints use it to
  // decide whether a null must be evaluated at all.
  bool testaNulo = false;

 private:
  const TnLexema& Atual() const { return lexemas_[i_]; }
  bool EhPalavra(std::string_view palavra) const {
    return Atual().tipo == TnToken::Nome && IguaisSemCaixa(Atual().texto, palavra);
  }
  bool Aceitar(std::string_view palavra) {
    if (!EhPalavra(palavra)) return false;
    ++i_;
    return true;
  }
  // LarguraLexema measures the current lexeme, so l has to be the current one, as it is in the
  // calls here.
  std::string Descrever(const TnLexema& l) const {
    return l.tipo == TnToken::Fim ? "o fim do filtro" : "'" + std::string(texto_.substr(l.offset, LarguraLexema())) + "'";
  }
  // The width runs to the start of the next lexeme. It is cut at the end of the text and is at
  // least 1, so the last lexeme still yields something to show.
  std::size_t LarguraLexema() const {
    const std::size_t fim = lexemas_[i_ + 1 < lexemas_.size() ? i_ + 1 : i_].offset;
    return std::max<std::size_t>(1, std::min(fim, texto_.size()) - Atual().offset);
  }
  // Reached when a complete condition is followed by something that cannot continue it: in "A 1",
  // A is already a condition and the 1 is left over.
  [[noreturn]] void FalharEsperandoOperador() const {
    Falhar(texto_, Atual().offset,
           "esperado um operador (=, <>, <, <=, >, >=, IN, IS, LIKE, BETWEEN, AND, OR) em vez de " + Descrever(Atual()));
  }
  [[noreturn]] void FalharEsperandoValor() const {
    Falhar(texto_, Atual().offset, "esperado um campo ou valor em vez de " + Descrever(Atual()));
  }
  void Esperar(TnToken tipo, const std::string& oQue) {
    if (Atual().tipo != tipo) Falhar(texto_, Atual().offset, "esperado " + oQue + " em vez de " + Descrever(Atual()));
    ++i_;
  }

  static TnNoFiltro No(TnTipoNoFiltro tipo, std::size_t offset, std::vector<TnNoFiltro> filhos = {}) {
    TnNoFiltro no;
    no.tipo = tipo;
    no.offset = offset;
    // Callers fill the vector with push_back and moves, because a braced list would copy every
    // subtree.
    no.filhos = std::move(filhos);
    return no;
  }

  // One of a list of operands joined by the same keyword.
  template <class F>
  TnNoFiltro LerJuncao(std::string_view palavra, TnTipoNoFiltro tipo, F lerParte) {
    TnNoFiltro primeiro = lerParte();
    // A lone part is returned as it is, without a joining node. "A = 1 AND B = 2 AND C = 3"
    // becomes a single E node with three children, not a chain of pairs.
    if (!EhPalavra(palavra)) return primeiro;
    TnNoFiltro juncao = No(tipo, primeiro.offset);
    juncao.filhos.push_back(std::move(primeiro));
    while (Aceitar(palavra)) juncao.filhos.push_back(lerParte());
    return juncao;
  }

  TnNoFiltro LerOu() {
    // The parts of an OR are whole AND groups, so "A OR B AND C" is read as A OR (B AND C).
    return LerJuncao("OR", TnTipoNoFiltro::Ou, [this] { return LerE(); });
  }
  TnNoFiltro LerE() {
    return LerJuncao("AND", TnTipoNoFiltro::E, [this] { return LerNao(); });
  }

  // Nesting is bounded so that a hostile text cannot exhaust the stack.
  static constexpr int kProfundidadeMaxima = 200;

  TnNoFiltro LerNao() {
    const std::size_t offset = Atual().offset;
    // NOT and an opening parenthesis both come back through here, so "NOT (A = 1)" reaches depth
    // 3. The count goes down again on the way out, so conditions side by side do not add up; after
    // a failure it does not matter, as the parse is given up.
    if (++profundidade_ > kProfundidadeMaxima) Falhar(texto_, offset, "filtro aninhado demais");
    TnNoFiltro no = LerNaoAninhado(offset);
    --profundidade_;
    return no;
  }

  TnNoFiltro LerNaoAninhado(std::size_t offset) {
    if (Aceitar("NOT")) {
      std::vector<TnNoFiltro> filhos;
      // NOT takes just the next condition: "NOT A = 1 AND B = 2" is (NOT A = 1) AND B = 2. Calling
      // LerNao again permits a repeated NOT.
      filhos.push_back(LerNao());
      return No(TnTipoNoFiltro::Nao, offset, std::move(filhos));
    }
    // Parentheses group conditions, not operands: after "(A)" only AND, OR, a closing parenthesis
    // or the end can follow, and "(A) = 1" is refused.
    if (Atual().tipo == TnToken::AbreParen) {
      ++i_;
      TnNoFiltro dentro = LerOu();
      if (Atual().tipo != TnToken::FechaParen)
        Falhar(texto_, Atual().offset,
               "esperado ')' que feche o '(' da posição " +
                   std::to_string(ContarCaracteresUTF8(texto_.substr(0, offset)) + 1) + " em vez de " +
                   Descrever(Atual()));
      ++i_;
      return dentro;
    }
    return LerCondicao();
  }

  // Reads one operand and lets the next lexeme decide the kind of condition.
  TnNoFiltro LerCondicao() {
    TnNoFiltro a = LerOperando();
    // Copied out now because a is moved into the new node before the offset is used.
    const std::size_t offset = a.offset;
    if (Atual().tipo == TnToken::Operador) {
      const TnOperador op = LerOperadorComparacao(Atual().texto);
      ++i_;
      return Comparacao(op, std::move(a), LerOperando());
    }
    if (Aceitar("IS")) {
      const bool negado = Aceitar("NOT");
      if (!Aceitar("NULL")) Falhar(texto_, Atual().offset, "esperado NULL depois de IS em vez de " + Descrever(Atual()));
      return TesteNulo(std::move(a), negado);
    }
    // This NOT stands after the operand, as in "A NOT IN (1, 2)". It is kept as a flag on the node
    // rather than a Nao node, which matters for nulls: with A null the flag still gives false,
    // whereas a Nao node would turn that false into true.
    bool negado = false;
    if (EhPalavra("NOT")) {
      ++i_;
      negado = true;
      if (!EhPalavra("IN") && !EhPalavra("LIKE") && !EhPalavra("BETWEEN"))
        Falhar(texto_, Atual().offset, "esperado IN, LIKE ou BETWEEN depois de NOT em vez de " + Descrever(Atual()));
    }
    TnNoFiltro no;
    if (Aceitar("IN")) {
      no = LerListaIn(std::move(a));
    } else if (Aceitar("LIKE")) {
      std::vector<TnNoFiltro> filhos;
      filhos.push_back(std::move(a));
      filhos.push_back(LerOperando());
      no = No(TnTipoNoFiltro::Como, offset, std::move(filhos));
    } else if (Aceitar("BETWEEN")) {
      no = LerEntre(std::move(a));
    } else {
      // Nothing follows that makes a test, so the operand itself is the condition, as in "ATIVO
      // AND A = 1". No NOT can be pending here, since the check above demands IN, LIKE or BETWEEN
      // after it.
      std::vector<TnNoFiltro> filhos;
      filhos.push_back(std::move(a));
      return No(TnTipoNoFiltro::Logico, offset, std::move(filhos));
    }
    no.negado = negado;
    return no;
  }

  TnNoFiltro Comparacao(TnOperador op, TnNoFiltro a, TnNoFiltro b) {
    const bool igualdade = op == TnOperador::Igual || op == TnOperador::Diferente;
    // A comparison with null would be false for every row, so = NULL and <> NULL are turned into
    // IS NULL and IS NOT NULL, with the word on either side.
    if (igualdade && EhNuloLiteral(b)) return TesteNulo(std::move(a), op == TnOperador::Diferente);
    if (igualdade && EhNuloLiteral(a)) return TesteNulo(std::move(b), op == TnOperador::Diferente);
    if (igualdade && EhTextoLiteral(b)) {
      const std::string& t = std::get<std::string>(b.valor.Bruto());
      // "A = 'AB*'" becomes a test for the prefix "AB". It applies only to = and <> with the
      // literal on the right; elsewhere the asterisk is an ordinary character. With '*' alone the
      // prefix is empty and any value that is not null matches.
      if (!t.empty() && t.back() == '*') {
        TnNoFiltro no = No(TnTipoNoFiltro::Prefixo, a.offset);
        no.valor = TnValor(t.substr(0, t.size() - 1));
        no.negado = op == TnOperador::Diferente;
        no.filhos.push_back(std::move(a));
        return no;
      }
    }
    TnNoFiltro no = No(TnTipoNoFiltro::Comparacao, a.offset);
    no.op = op;
    no.filhos.push_back(std::move(a));
    no.filhos.push_back(std::move(b));
    return no;
  }

  TnNoFiltro TesteNulo(TnNoFiltro a, bool negado) {
    // The two spellings of a null test, IS NULL and = NULL, meet here, so the flag cannot miss
    // one.
    testaNulo = true;
    TnNoFiltro no = No(TnTipoNoFiltro::EhNulo, a.offset);
    no.negado = negado;
    no.filhos.push_back(std::move(a));
    return no;
  }

  TnNoFiltro LerListaIn(TnNoFiltro a) {
    TnNoFiltro no = No(TnTipoNoFiltro::Em, a.offset);
    no.filhos.push_back(std::move(a));
    Esperar(TnToken::AbreParen, "'(' depois de IN");
    if (Atual().tipo == TnToken::FechaParen) Falhar(texto_, Atual().offset, "lista do IN vazia");
    // The loop's condition consumes the comma, so an operand must come next: "(1, )" fails in
    // LerOperando at the parenthesis.
    do {
      no.filhos.push_back(LerOperando());
    } while (Atual().tipo == TnToken::Virgula && (++i_, true));
    Esperar(TnToken::FechaParen, "',' ou ')' na lista do IN");
    return no;
  }

  TnNoFiltro LerEntre(TnNoFiltro a) {
    TnNoFiltro no = No(TnTipoNoFiltro::Entre, a.offset);
    no.filhos.push_back(std::move(a));
    no.filhos.push_back(LerOperando());
    // This AND is consumed here, before LerE can take it for a conjunction: in "A BETWEEN 1 AND 5
    // AND B = 2" only the second one joins conditions.
    if (!Aceitar("AND")) Falhar(texto_, Atual().offset, "esperado AND em BETWEEN em vez de " + Descrever(Atual()));
    no.filhos.push_back(LerOperando());
    return no;
  }

  TnNoFiltro LerOperando() {
    // The reference stays valid while i_ moves on, because the list of lexemes does not change
    // after construction.
    const TnLexema& l = Atual();
    switch (l.tipo) {
      case TnToken::Menos: {
        ++i_;
        if (Atual().tipo != TnToken::Numero)
          Falhar(texto_, Atual().offset, "esperado um número depois de '-' em vez de " + Descrever(Atual()));
        TnNoFiltro n = LerNumero(true);
        // LerNumero set the place of the digits; errors should point at the sign before them.
        n.offset = l.offset;
        return n;
      }
      case TnToken::Numero: return LerNumero(false);
      case TnToken::Texto: {
        TnNoFiltro no = No(TnTipoNoFiltro::Literal, l.offset);
        no.valor = TnValor(l.texto);
        ++i_;
        return no;
      }
      case TnToken::NomeColchete: {
        ++i_;
        return Campo(l.texto, l.offset);
      }
      case TnToken::Nome: return LerNomeOperando();
      default: FalharEsperandoValor();
    }
  }

  // The sign is put in front before converting, so the lowest 64-bit value, whose digits alone
  // would overflow, can be read as an integer. With "1.5" the integer reading stops at the point
  // without using up the text, and the number becomes a decimal.
  TnNoFiltro LerNumero(bool negativo) {
    const TnLexema& l = Atual();
    const std::string digitos = (negativo ? "-" : "") + l.texto;
    TnNoFiltro no = No(TnTipoNoFiltro::Literal, l.offset);
    std::int64_t inteiro = 0;
    const auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), inteiro);
    if (erro == std::errc() && fim == digitos.data() + digitos.size()) {
      no.valor = TnValor(inteiro);
    } else if (std::optional<TnDecimal> d = TnDecimal::Ler(digitos)) {
      no.valor = TnValor(*d);
    } else {
      Falhar(texto_, l.offset, "número grande demais '" + digitos + "'");
    }
    ++i_;
    return no;
  }

  // The order of the tests matters: the literal words first, then the reserved words, which are
  // refused, and a name is a function only if "(" follows it.
  TnNoFiltro LerNomeOperando() {
    const TnLexema& l = Atual();
    TnNoFiltro no = No(TnTipoNoFiltro::Literal, l.offset);
    if (IguaisSemCaixa(l.texto, "NULL")) {
      ++i_;
      return no;
    }
    if (IguaisSemCaixa(l.texto, "TRUE") || IguaisSemCaixa(l.texto, "FALSE")) {
      no.valor = TnValor(IguaisSemCaixa(l.texto, "TRUE"));
      ++i_;
      return no;
    }
    if (EhPalavraReservada(l.texto)) FalharEsperandoValor();
    ++i_;
    if (Atual().tipo == TnToken::AbreParen) return LerFuncao(l);
    return Campo(l.texto, l.offset);
  }

  TnNoFiltro LerFuncao(const TnLexema& nome) {
    struct TnAssinatura {
      std::string_view nome;
      TnFuncaoFiltro funcao;
      std::size_t argumentos;
    };
    // To add a function, give it a row here with its argument count, a value in TnFuncaoFiltro and
    // a case in TnAvaliador::Funcao.
    static constexpr TnAssinatura kFuncoes[] = {{"UPPER", TnFuncaoFiltro::Upper, 1},
                                                {"LOWER", TnFuncaoFiltro::Lower, 1},
                                                {"TRIM", TnFuncaoFiltro::Trim, 1},
                                                {"SUBSTRING", TnFuncaoFiltro::Substring, 3}};
    const auto* f = std::find_if(std::begin(kFuncoes), std::end(kFuncoes),
                                 [&](const TnAssinatura& a) { return IguaisSemCaixa(a.nome, nome.texto); });
    if (f == std::end(kFuncoes)) Falhar(texto_, nome.offset, "função desconhecida '" + nome.texto + "'");
    TnNoFiltro no = No(TnTipoNoFiltro::Funcao, nome.offset);
    no.funcao = f->funcao;
    ++i_;  // "("
    do {
      no.filhos.push_back(LerOperando());
    } while (Atual().tipo == TnToken::Virgula && (++i_, true));
    Esperar(TnToken::FechaParen, "')' que feche a chamada de " + EmMaiusculas(nome.texto));
    // Counted after the closing parenthesis has been read. Evaluation relies on it: Funcao indexes
    // the second and third arguments of SUBSTRING without looking at the size.
    if (no.filhos.size() != f->argumentos)
      Falhar(texto_, nome.offset,
             EmMaiusculas(nome.texto) + " recebe " + std::to_string(f->argumentos) + " argumento(s), não " +
                 std::to_string(no.filhos.size()));
    return no;
  }

  TnNoFiltro Campo(const std::string& nome, std::size_t offset) {
    TnNoFiltro no = No(TnTipoNoFiltro::Campo, offset);
    const std::string maiusculo = EmMaiusculas(nome);
    const auto it = std::find(campos.begin(), campos.end(), maiusculo);
    // For a new name the search ends at end(), so the distance is the size of the list, the index
    // the name is about to take. It must be computed before push_back, which may invalidate the
    // iterator. "nome = 'A' or NOME = 'B'" uses slot 0 twice.
    no.slot = static_cast<int>(it - campos.begin());
    if (it == campos.end()) {
      campos.push_back(maiusculo);
      offsetsCampos.push_back(offset);
    }
    return no;
  }

  // Only a view: the caller's text must outlive the parser.
  std::string_view texto_;
  std::vector<TnLexema> lexemas_;
  std::size_t i_ = 0;
  int profundidade_ = 0;
};

}  // namespace

// ---------------------------------------------------------------- values

namespace {

// A comparison the values' kinds do not allow; the evaluation adds the
// filter's text and the position.
struct TnIncomparavel {
  std::string problema;
};

// Numero covers the exact kinds, integers and decimals, while Real is a double; Comparar chooses
// its arithmetic by this difference.
enum class TnClasse { Nulo, Numero, Real, Logico, Texto, Data, DataHora, Blob };

TnClasse Classe(const TnValor& v) {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return TnClasse::Nulo; },
                        [](std::int16_t) { return TnClasse::Numero; },
                        [](std::int32_t) { return TnClasse::Numero; },
                        [](std::int64_t) { return TnClasse::Numero; },
                        [](const TnDecimal&) { return TnClasse::Numero; },
                        [](double) { return TnClasse::Real; },
                        [](bool) { return TnClasse::Logico; },
                        [](const std::string&) { return TnClasse::Texto; },
                        [](const TnData&) { return TnClasse::Data; },
                        [](const TnDataHora&) { return TnClasse::DataHora; },
                        [](const TnBlob&) { return TnClasse::Blob; },
                    },
                    v.Bruto());
}

template <class T>
int Ordem(const T& a, const T& b) {
  // Needs nothing but < from the type, so numbers, texts and dates share it.
  return a < b ? -1 : (b < a ? 1 : 0);
}

TnDecimal ComoDecimal(const TnValor& v) {
  // True counts as 1 and false as 0, which lets a logical field be compared with a number, as in
  // "ATIVO = 1".
  if (const bool* b = std::get_if<bool>(&v.Bruto())) return TnDecimal(*b ? 1 : 0);
  return v.ComoDecimal();
}
double ComoDouble(const TnValor& v) {
  if (const bool* b = std::get_if<bool>(&v.Bruto())) return *b ? 1.0 : 0.0;
  return v.ComoDouble();
}

// A text read as the kind of the value it is compared with.
TnValor TextoComoClasse(const std::string& texto, TnClasse classe) {
  // The value on the other side decides how the text is read, so '10' against a number is the
  // number 10. Spaces around it are dropped.
  const std::string_view t = ApararEspacos(texto);
  switch (classe) {
    case TnClasse::Numero:
    case TnClasse::Real:
      if (std::optional<TnDecimal> d = TnDecimal::Ler(t)) return TnValor(*d);
      throw TnIncomparavel{"'" + texto + "' não é um número"};
    case TnClasse::Data:
      if (std::optional<TnData> d = TnData::Ler(t)) return TnValor(*d);
      // A text that is not a pure date is tried as a date-time; Comparar then compares it with the
      // date as two date-times.
      [[fallthrough]];
    case TnClasse::DataHora:
      if (std::optional<TnDataHora> d = TnDataHora::Ler(t)) return TnValor(*d);
      throw TnIncomparavel{"'" + texto + "' não é uma data"};
    case TnClasse::Logico:
      try {
        return TnValor(TnValor(texto).ComoBoolean());
      } catch (const EConvertError&) {
        // Brought to the same kind of error as the other failed readings, so the message quotes
        // the text that could not be read.
        throw TnIncomparavel{"'" + texto + "' não é um valor lógico"};
      }
    default: throw TnIncomparavel{"um BLOB não pode ser comparado"};
  }
}

// Logical values belong here because ComoDecimal and ComoDouble turn them into 1 or 0.
bool EhNumerica(TnClasse c) { return c == TnClasse::Numero || c == TnClasse::Real || c == TnClasse::Logico; }
bool EhDataClasse(TnClasse c) { return c == TnClasse::Data || c == TnClasse::DataHora; }

// <0, 0, >0 for two values that are not null.
int Comparar(const TnValor& a, const TnValor& b) {
  const TnClasse ca = Classe(a);
  const TnClasse cb = Classe(b);
  // Two texts are compared byte by byte: capitals differ from small letters, and '10' comes before
  // '9'.
  if (ca == TnClasse::Texto && cb == TnClasse::Texto)
    return Ordem(std::get<std::string>(a.Bruto()), std::get<std::string>(b.Bruto()));
  // The text is converted to the other side's kind and the comparison starts over. TextoComoClasse
  // does not return a text, so this happens once at most.
  if (ca == TnClasse::Texto) return Comparar(TextoComoClasse(std::get<std::string>(a.Bruto()), cb), b);
  if (cb == TnClasse::Texto) return Comparar(a, TextoComoClasse(std::get<std::string>(b.Bruto()), ca));
  if (EhNumerica(ca) && EhNumerica(cb)) {
    // One double makes the whole comparison a double one; otherwise both sides become decimals and
    // the comparison is exact.
    if (ca == TnClasse::Real || cb == TnClasse::Real) return Ordem(ComoDouble(a), ComoDouble(b));
    return Ordem(ComoDecimal(a), ComoDecimal(b));
  }
  if (ca == TnClasse::Data && cb == TnClasse::Data) return Ordem(std::get<TnData>(a.Bruto()), std::get<TnData>(b.Bruto()));
  // A date against a date-time: both are taken as date-times, so the time of day counts even for
  // equality.
  if (EhDataClasse(ca) && EhDataClasse(cb)) return Ordem(a.ComoDataHora(), b.ComoDataHora());
  throw TnIncomparavel{"não é possível comparar " + a.ParaTexto() + " com " + b.ParaTexto()};
}

bool TestarOperador(TnOperador op, int c) {
  switch (op) {
    case TnOperador::Igual: return c == 0;
    case TnOperador::Diferente: return c != 0;
    case TnOperador::Menor: return c < 0;
    case TnOperador::MenorIgual: return c <= 0;
    case TnOperador::Maior: return c > 0;
    case TnOperador::MaiorIgual: return c >= 0;
  }
  return false;
}

std::size_t TamanhoCaractere(std::string_view s, std::size_t i) {
  // Continuation bytes of UTF-8 have the form 10xxxxxx, which the mask detects: "ç" is 0xC3 0xA7,
  // and 0xA7 & 0xC0 is 0x80, so its size is 2.
  std::size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0U) == 0x80U) ++n;
  return n;
}

// LIKE: "%" any run, "_" one character; backtracks to the last "%" only.
bool CasarComo(std::string_view s, std::string_view p) {
  // i and j walk the text and the pattern; estrela is the place of the last "%" and marca the
  // place in the text where the part after it was last tried. For "ABCBD" LIKE "A%BD", the try at
  // 1 fails on C, the one at 2 fails at once, and the one at 3 matches to the end.
  std::size_t i = 0, j = 0;
  std::size_t estrela = std::string_view::npos, marca = 0;
  while (i < s.size()) {
    if (j < p.size() && p[j] == '%') {
      // Starts by letting "%" stand for nothing. Forgetting an earlier "%" loses no match, since
      // what came before this one has already been matched with the shortest runs.
      estrela = j++;
      marca = i;
    } else if (j < p.size() && p[j] == '_') {
      i += TamanhoCaractere(s, i);
      ++j;
    } else if (j < p.size() && p[j] == s[i]) {
      ++i;
      ++j;
    } else if (estrela != std::string_view::npos) {
      // Lets "%" take one more character and tries the rest of the pattern again from there; the
      // step is a whole UTF-8 character, so a later "_" starts on a boundary.
      j = estrela + 1;
      marca += TamanhoCaractere(s, marca);
      i = marca;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == '%') ++j;
  return j == p.size();
}

// Case of ASCII letters and of the accented letters of Portuguese (the
// Latin-1 block, two bytes in UTF-8: "ç" 0xC3 0xA7 <-> "Ç" 0xC3 0x87).
std::string TrocarCaixa(std::string_view texto, bool paraMaiusculas) {
  std::string r(texto);
  for (std::size_t i = 0; i < r.size(); ++i) {
    // The first byte is handled before looking for 0xC3, and that value is no ASCII letter, so the
    // two treatments cannot both apply to one byte.
    unsigned char c = static_cast<unsigned char>(r[i]);
    if (paraMaiusculas && c >= 'a' && c <= 'z') r[i] = static_cast<char>(c - 32);
    if (!paraMaiusculas && c >= 'A' && c <= 'Z') r[i] = static_cast<char>(c + 32);
    if (c != 0xC3 || i + 1 >= r.size()) continue;
    const unsigned char d = static_cast<unsigned char>(r[i + 1]);
    // The two cases lie 0x20 apart: 0xA7 - 0x20 = 0x87. 0xB7 and, below, 0x97 are the division and
    // multiplication signs, which sit among the letters and must stay as they are. The length does
    // not change, so the text is edited in place.
    if (paraMaiusculas && d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
    if (!paraMaiusculas && d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
    // Skips the second byte, which has already been dealt with.
    ++i;
  }
  return r;
}

// Characters from `de` (1-based), at most `quantos`, of UTF-8 text.
std::string SubTexto(std::string_view texto, std::int64_t de, std::int64_t quantos) {
  std::size_t i = 0;
  // For "Ação" with 2 and 2, i steps over "A" to 1, and fim then goes from 1 to 3 and 5, giving
  // the four bytes of "çã". A start of 1 or less means the beginning, one past the end gives an
  // empty text, and so does a count of zero or less.
  for (std::int64_t k = 1; k < de && i < texto.size(); ++k) i += TamanhoCaractere(texto, i);
  std::size_t fim = i;
  for (std::int64_t k = 0; k < quantos && fim < texto.size(); ++k) fim += TamanhoCaractere(texto, fim);
  return std::string(texto.substr(i, fim - i));
}

// ---------------------------------------------------------------- evaluation

// Where the fields' values come from: by name, by index, or the one value
// of a constraint.
class TnLeitor {
 public:
  virtual ~TnLeitor() = default;
  // The result may refer to guarda or to the row itself, so guarda must live as long as the result
  // is used, and two values needed together need two of them.
  virtual const TnValor& Campo(int slot, TnValor& guarda) const = 0;
};

class TnLeitorPorNome : public TnLeitor {
 public:
  TnLeitorPorNome(const ITnLinhaFiltro& linha, const std::vector<std::string>& campos)
      : linha_(linha), campos_(campos) {}
  const TnValor& Campo(int slot, TnValor& guarda) const override {
    // The row gives its value by name as a temporary; keeping it in guarda is what allows a
    // reference to be returned.
    guarda = linha_.ValorCampo(campos_[static_cast<std::size_t>(slot)]);
    return guarda;
  }

 private:
  const ITnLinhaFiltro& linha_;
  const std::vector<std::string>& campos_;
};

class TnLeitorPorIndice : public TnLeitor {
 public:
  TnLeitorPorIndice(const ITnLinhaFiltroIndexada& linha, const std::vector<int>& indices)
      : linha_(linha), indices_(indices) {}
  const TnValor& Campo(int slot, TnValor&) const override {
    // Returns the row's own reference and leaves guarda unused; the slot goes through the column
    // numbers found by Vincular.
    return linha_.ValorCampo(indices_[static_cast<std::size_t>(slot)]);
  }

 private:
  const ITnLinhaFiltroIndexada& linha_;
  const std::vector<int>& indices_;
};

class TnLeitorValorUnico : public TnLeitor {
 public:
  explicit TnLeitorValorUnico(const TnValor& valor) : valor_(valor) {}
  // The slot is ignored: whatever name a constraint uses, it means the value under test.
  const TnValor& Campo(int, TnValor&) const override { return valor_; }

 private:
  const TnValor& valor_;
};

// Keeps only references to the filter's text and the reader, so it is meant to live for a single
// evaluation.
class TnAvaliador {
 public:
  TnAvaliador(const std::string& texto, const TnLeitor& leitor) : texto_(texto), leitor_(leitor) {}

  bool Condicao(const TnNoFiltro& no) const {
    // Child conditions come through here too, so a failure gets the position of the innermost
    // condition that raised it. The EnFiltro thrown then passes the outer levels unchanged.
    try {
      return CondicaoSemContexto(no);
    } catch (const TnIncomparavel& e) {
      Falhar(texto_, no.offset, e.problema);
    } catch (const EConvertError& e) {
      Falhar(texto_, no.offset, e.what());
    }
  }

 private:
  bool CondicaoSemContexto(const TnNoFiltro& no) const {
    const auto& f = no.filhos;
    switch (no.tipo) {
      case TnTipoNoFiltro::Ou:
        // Evaluation goes from left to right and stops at the first condition that decides, so a
        // later one that could not be compared raises no error in that case.
        return std::any_of(f.begin(), f.end(), [this](const TnNoFiltro& n) { return Condicao(n); });
      case TnTipoNoFiltro::E:
        return std::all_of(f.begin(), f.end(), [this](const TnNoFiltro& n) { return Condicao(n); });
      // Turns a false caused by a null into true: with A null, "NOT (A = 1)" accepts the row,
      // while "A <> 1" does not.
      case TnTipoNoFiltro::Nao: return !Condicao(f[0]);
      case TnTipoNoFiltro::EhNulo: {
        TnValor g;
        return Valor(f[0], g).EhNulo() != no.negado;
      }
      case TnTipoNoFiltro::Comparacao: return Comparacao(no);
      case TnTipoNoFiltro::Em: return Em(no);
      case TnTipoNoFiltro::Entre: return Entre(no);
      case TnTipoNoFiltro::Como: return Como(no);
      case TnTipoNoFiltro::Prefixo: return Prefixo(no);
      default: return Logico(no);
    }
  }

  bool Comparacao(const TnNoFiltro& no) const {
    // Two holders, because both references are in use at once and either may point into its
    // holder.
    TnValor ga, gb;
    const TnValor& a = Valor(no.filhos[0], ga);
    const TnValor& b = Valor(no.filhos[1], gb);
    if (a.EhNulo() || b.EhNulo()) return false;
    return TestarOperador(no.op, Comparar(a, b));
  }

  bool Em(const TnNoFiltro& no) const {
    TnValor g;
    const TnValor& a = Valor(no.filhos[0], g);
    // A null is in no list and, with NOT IN, also outside none: the answer is false both ways.
    if (a.EhNulo()) return false;
    const bool achou = std::any_of(no.filhos.begin() + 1, no.filhos.end(), [&](const TnNoFiltro& item) {
      TnValor gi;
      const TnValor& v = Valor(item, gi);
      // A null item is passed over, so 2 NOT IN (1, NULL) is true.
      return !v.EhNulo() && Comparar(a, v) == 0;
    });
    return achou != no.negado;
  }

  bool Entre(const TnNoFiltro& no) const {
    TnValor ga, gde, gate;
    const TnValor& a = Valor(no.filhos[0], ga);
    const TnValor& de = Valor(no.filhos[1], gde);
    const TnValor& ate = Valor(no.filhos[2], gate);
    if (a.EhNulo() || de.EhNulo() || ate.EhNulo()) return false;
    // Both limits are included. Should the lower one be above the upper, nothing lies between, and
    // NOT BETWEEN accepts every value that is not null.
    return (Comparar(a, de) >= 0 && Comparar(a, ate) <= 0) != no.negado;
  }

  bool Como(const TnNoFiltro& no) const {
    TnValor ga, gp;
    const TnValor& a = Valor(no.filhos[0], ga);
    const TnValor& p = Valor(no.filhos[1], gp);
    if (a.EhNulo() || p.EhNulo()) return false;
    std::string ta, tp;
    return CasarComo(ComoTexto(a, ta), ComoTexto(p, tp)) != no.negado;
  }

  bool Prefixo(const TnNoFiltro& no) const {
    TnValor g;
    const TnValor& a = Valor(no.filhos[0], g);
    if (a.EhNulo()) return false;
    std::string t;
    // The prefix was stored by the parser without its asterisk; the comparison is by bytes, so
    // capitals matter.
    return ComoTexto(a, t).starts_with(std::get<std::string>(no.valor.Bruto())) != no.negado;
  }

  bool Logico(const TnNoFiltro& no) const {
    TnValor g;
    const TnValor& v = Valor(no.filhos[0], g);
    if (v.EhNulo()) return false;
    if (const bool* b = std::get_if<bool>(&v.Bruto())) return *b;
    // A text that cannot be read as true or false makes ComoBoolean throw, and Condicao adds the
    // position. A number standing alone as a condition is refused, though it may be compared with
    // a logical value.
    if (Classe(v) == TnClasse::Texto) return v.ComoBoolean();
    throw TnIncomparavel{"esperado um valor lógico em vez de " + v.ParaTexto()};
  }

  // Gives a view of the value's own text where there is one, and otherwise of guarda, so both must
  // outlive the view.
  static std::string_view ComoTexto(const TnValor& v, std::string& guarda) {
    if (const std::string* s = std::get_if<std::string>(&v.Bruto())) return *s;
    guarda = v.ComoString();
    return guarda;
  }

  const TnValor& Valor(const TnNoFiltro& no, TnValor& guarda) const {
    switch (no.tipo) {
      case TnTipoNoFiltro::Literal: return no.valor;
      case TnTipoNoFiltro::Campo: return Campo(no, guarda);
      // The parser puts only literals, fields and functions where an operand goes, so the
      // remaining kind is a function, whose fresh result needs guarda to live in.
      default: guarda = Funcao(no); return guarda;
    }
  }

  const TnValor& Campo(const TnNoFiltro& no, TnValor& guarda) const {
    try {
      return leitor_.Campo(no.slot, guarda);
    } catch (const EnFiltro& e) {
      // An error that already carries a filter's text is passed on as it is; one raised by the
      // row, which knows only the field's name, gets this text and the field's place.
      if (!e.Filtro().empty()) throw;
      Falhar(texto_, no.offset, e.Problema());
    }
  }

  TnValor Funcao(const TnNoFiltro& no) const {
    TnValor g;
    const TnValor& x = Valor(no.filhos[0], g);
    // A null first argument makes the result null, as does a null start or count in SUBSTRING, and
    // the comparison around it is then false.
    if (x.EhNulo()) return {};
    std::string gt;
    const std::string_view texto = ComoTexto(x, gt);
    switch (no.funcao) {
      case TnFuncaoFiltro::Upper: return TnValor(TrocarCaixa(texto, true));
      case TnFuncaoFiltro::Lower: return TnValor(TrocarCaixa(texto, false));
      case TnFuncaoFiltro::Trim: return TnValor(ApararEspacos(texto));
      case TnFuncaoFiltro::Substring: {
        TnValor gde, gquantos;
        const TnValor& de = Valor(no.filhos[1], gde);
        const TnValor& quantos = Valor(no.filhos[2], gquantos);
        if (de.EhNulo() || quantos.EhNulo()) return {};
        return TnValor(SubTexto(texto, de.ComoInt64(), quantos.ComoInt64()));
      }
    }
    return {};
  }

  const std::string& texto_;
  const TnLeitor& leitor_;
};

}  // namespace

// ---------------------------------------------------------------- compiled filter

TnFiltroCompilado::TnFiltroCompilado() = default;

// The parentheses keep an OR in the present filter from escaping: "A=1 or B=2" with "C=3" gives
// "(A=1 or B=2) and C=3". condicao goes in as it is, so one that holds an OR must bring its own
// parentheses.
std::string RestringirFiltro(std::string_view filtro, std::string_view condicao) {
  const std::string_view atual = ApararEspacos(filtro);
  if (atual.empty()) return std::string(condicao);
  return "(" + std::string(atual) + ") and " + std::string(condicao);
}

TnFiltroCompilado CompilarFiltro(std::string_view texto) {
  TnFiltroCompilado f;
  f.texto_ = std::string(texto);
  // A blank text leaves raiz_ empty, which both forms of Aceita take as accepting every row.
  if (ApararEspacos(texto).empty()) return f;
  TnParser parser(texto);
  // Ler must run before the lists are taken, since it fills them. The tree is constant and held by
  // a shared pointer, so copies of the filter share it.
  f.raiz_ = std::make_shared<const TnNoFiltro>(parser.Ler());
  f.campos_ = std::move(parser.campos);
  f.offsetsCampos_ = std::move(parser.offsetsCampos);
  f.testaNulo_ = parser.testaNulo;
  return f;
}

bool TnFiltroCompilado::Aceita(const ITnLinhaFiltro& linha) const {
  if (!raiz_) return true;
  // The reader is a temporary that lives to the end of this statement, long enough for the
  // evaluator that refers to it.
  return TnAvaliador(texto_, TnLeitorPorNome(linha, campos_)).Condicao(*raiz_);
}

void TnFiltroCompilado::Vincular(const std::function<int(std::string_view)>& indiceDoCampo) {
  // The numbers are gathered apart and stored only when every field has been found, so a failure
  // leaves an earlier binding as it was. A negative index means the column does not exist. Bind
  // again whenever the columns' order changes.
  std::vector<int> indices(campos_.size());
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    indices[i] = indiceDoCampo(campos_[i]);
    if (indices[i] < 0) Falhar(texto_, offsetsCampos_[i], "campo desconhecido '" + campos_[i] + "'");
  }
  indices_ = std::move(indices);
  vinculado_ = true;
}

bool TnFiltroCompilado::Aceita(const ITnLinhaFiltroIndexada& linha) const {
  // Comes before the check on the binding, so a blank filter works without Vincular.
  if (!raiz_) return true;
  if (!vinculado_) throw std::logic_error("Filtro \"" + texto_ + "\" avaliado por índice sem Vincular");
  return TnAvaliador(texto_, TnLeitorPorIndice(linha, indices_)).Condicao(*raiz_);
}

// ---------------------------------------------------------------- constraints

TnRestricaoCompilada CompilarRestricao(std::string_view texto, std::string_view nomeCampo) {
  // The names in the text are not compared with nomeCampo; at evaluation each of them stands for
  // the value under test.
  TnRestricaoCompilada r;
  r.filtro_ = CompilarFiltro(texto);
  r.campo_ = std::string(nomeCampo);
  return r;
}

bool TnRestricaoCompilada::Aceita(const TnValor& valor) const {
  const TnFiltroCompilado& f = filtro_;
  if (!f.raiz_) return true;
  // A constraint says nothing about null unless it tests for it: "VALOR > 0" accepts a null, while
  // "VALOR IS NOT NULL" is evaluated and refuses it. Without this line the first would refuse it
  // as well, because comparisons with null are false.
  if (valor.EhNulo() && !f.testaNulo_) return true;
  return TnAvaliador(f.texto_, TnLeitorValorUnico(valor)).Condicao(*f.raiz_);
}

// ---------------------------------------------------------------- rows in memory

void TnLinhaFiltroValores::DefinirCampo(std::string_view nome, TnValor valor) {
  // Setting a field again replaces its value.
  campos_.insert_or_assign(std::string(nome), std::move(valor));
}

TnValor TnLinhaFiltroValores::ValorCampo(std::string_view nome) const {
  const auto it = campos_.find(nome);
  // A missing field is an error rather than a null, so a misspelt name does not quietly filter out
  // every row.
  if (it == campos_.end()) throw EnFiltro::CampoDesconhecido(nome);
  return it->second;
}

}  // namespace fw
