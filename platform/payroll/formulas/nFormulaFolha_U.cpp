#include "nFormulaFolha_U.h"

#include <algorithm>
#include <limits>

#include "nCatalogoFormula_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nLeitorLexico_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

// ---- EnFormula ----

EnFormula::EnFormula(std::string_view problema, int linha_, int coluna_)
    : std::runtime_error(std::string(problema) + " (linha " + std::to_string(linha_) + ", coluna " +
                         std::to_string(coluna_) + ")"),
      linha(linha_),
      coluna(coluna_) {}

EnFormula::EnFormula(TnPronta, const std::string& mensagem, int linha_, int coluna_)
    : std::runtime_error(mensagem), linha(linha_), coluna(coluna_) {}

EnFormula EnFormula::Prefixado(std::string_view prefixo) const {
  return EnFormula(TnPronta{}, std::string(prefixo) + what(), linha, coluna);
}

EnFormula EnFormula::SemPosicao(const std::string& mensagem) { return EnFormula(TnPronta{}, mensagem, 0, 0); }

namespace {

// Deeper than any formula a person writes; keeps the evaluator's recursion
// far from the stack's end.
constexpr int kProfundidadeMaxima = 200;

// ---- Tokens ----

enum class TnTok : std::uint8_t {
  Numero, Texto, Nome, AbreP, FechaP, PontoVirgula,
  Mais, Menos, Vezes, Barra,
  Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual,
  Fim
};

struct TnToken {
  TnTok tipo = TnTok::Fim;
  std::string texto;  // as written (a text literal without its quotes)
  TnDecimal numero;
  int linha = 1;
  int coluna = 1;
};

bool IniciaNome(char c) { return EhLetra(c) || c == '_' || EhByteNaoASCII(c); }
bool ContinuaNome(char c) { return IniciaNome(c) || EhDigito(c); }

// Reads the text into tokens, keeping each one's line and column (columns
// count characters, not bytes).
class TnLexico {
 public:
  explicit TnLexico(std::string_view texto) : t_(texto) {}

  std::vector<TnToken> Ler() {
    std::vector<TnToken> tokens;
    do {
      PularBrancos();
      tokens.push_back(LerToken());
    } while (tokens.back().tipo != TnTok::Fim);
    return tokens;
  }

 private:
  bool NoFim() const { return p_ >= t_.size(); }
  char Atual() const { return t_[p_]; }
  char Seguinte() const { return p_ + 1 < t_.size() ? t_[p_ + 1] : '\0'; }

  void Avancar() {
    const char c = t_[p_++];
    if (c == '\n') {
      ++linha_;
      coluna_ = 1;
    } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++coluna_;
    }
  }
  void PularBrancos() {
    while (!NoFim() && EhBranco(Atual())) Avancar();
  }
  std::string LerEnquanto(bool (*classe)(char)) {
    const std::size_t inicio = p_;
    while (!NoFim() && classe(Atual())) Avancar();
    return std::string(t_.substr(inicio, p_ - inicio));
  }

  [[noreturn]] void Falhar(const TnToken& onde, const std::string& problema) const {
    throw EnFormula(problema, onde.linha, onde.coluna);
  }

  TnToken LerToken() {
    TnToken tk;
    tk.linha = linha_;
    tk.coluna = coluna_;
    if (NoFim()) return tk;
    const char c = Atual();
    if (IniciaNome(c)) {
      tk.tipo = TnTok::Nome;
      tk.texto = LerEnquanto(ContinuaNome);
    } else if (EhDigito(c)) {
      LerNumero(tk);
    } else if (c == '\'' || c == '"') {
      LerTexto(tk);
    } else {
      LerSimbolo(tk);
    }
    return tk;
  }

  // Digits, then optionally '.' or ',' and more digits. A number running on
  // into letters or another mark is refused whole, as typed.
  void LerNumero(TnToken& tk) {
    tk.tipo = TnTok::Numero;
    const std::size_t inicio = p_;
    std::string normalizado = LerEnquanto(EhDigito);
    if (!NoFim() && (Atual() == '.' || Atual() == ',') && EhDigito(Seguinte())) {
      Avancar();
      normalizado += '.' + LerEnquanto(EhDigito);
    }
    if (!NoFim() && (ContinuaNome(Atual()) || Atual() == '.' || (Atual() == ',' && EhDigito(Seguinte())))) {
      while (!NoFim() && (ContinuaNome(Atual()) || Atual() == '.' || Atual() == ',')) Avancar();
      Falhar(tk, "Número inválido: " + std::string(t_.substr(inicio, p_ - inicio)));
    }
    tk.texto = std::string(t_.substr(inicio, p_ - inicio));
    std::optional<TnDecimal> valor;
    try {
      valor = TnDecimal::Ler(normalizado);
    } catch (const std::exception&) {
    }
    if (!valor) Falhar(tk, "Número inválido: " + tk.texto);
    tk.numero = *valor;
  }

  void LerTexto(TnToken& tk) {
    tk.tipo = TnTok::Texto;
    std::size_t i = p_;
    std::optional<std::string> texto = LerTextoEntreAspas(t_, i);
    if (!texto) Falhar(tk, "Texto sem a aspa de fechamento");
    while (p_ < i) Avancar();
    tk.texto = std::move(*texto);
  }

  void LerSimbolo(TnToken& tk) {
    struct TnSimbolo {
      std::string_view texto;
      TnTok tipo;
    };
    // Two-character symbols first.
    static constexpr TnSimbolo kSimbolos[] = {
        {"<>", TnTok::Diferente}, {"<=", TnTok::MenorIgual}, {">=", TnTok::MaiorIgual},
        {"(", TnTok::AbreP},      {")", TnTok::FechaP},      {";", TnTok::PontoVirgula},
        {"+", TnTok::Mais},       {"-", TnTok::Menos},       {"*", TnTok::Vezes},
        {"/", TnTok::Barra},      {"=", TnTok::Igual},       {"<", TnTok::Menor},
        {">", TnTok::Maior},
    };
    for (const TnSimbolo& s : kSimbolos)
      if (t_.substr(p_, s.texto.size()) == s.texto) {
        tk.tipo = s.tipo;
        tk.texto = std::string(s.texto);
        for (std::size_t k = 0; k < s.texto.size(); ++k) Avancar();
        return;
      }
    if (Atual() == ',') Falhar(tk, "Caractere inesperado: ',' (os argumentos são separados por ';')");
    Falhar(tk, "Caractere inesperado: '" + std::string(1, Atual()) + "'");
  }

  std::string_view t_;
  std::size_t p_ = 0;
  int linha_ = 1;
  int coluna_ = 1;
};

// ---- The compiled tree ----

enum class TnTipoNo : std::uint8_t {
  Numero, Texto,
  Variavel,       // a variable of the vocabulary (name as spelt there)
  VariavelLivre,  // another "v" name: the variable, else the custom field of the whole name
  Campo,          // a custom field
  Negativo, Soma, Subtracao, Produto, Quociente, Comparacao,
  CondIF, CondAND, CondOR, CondComparar, CondIN, CondBETWEEN,
  EventoValor, EventoBase, EventoReferencia, EventoTipo,
  HorasDiurnasSituacao, HorasNoturnasSituacao, DiasAfastamentoNoAno,
  Funcao,
};

enum class TnComparacao : std::uint8_t { Igual, Diferente, Menor, MenorIgual, Maior, MaiorIgual };

struct TnNo {
  TnTipoNo tipo = TnTipoNo::Numero;
  TnComparacao comparacao = TnComparacao::Igual;
  int linha = 0;
  int coluna = 0;
  int codigo = 0;         // the pay item of the Evento* functions
  TnDecimal numero;
  std::string nome;       // what is asked of the context; a text literal
  std::string digitado;   // the name as written, for messages
  std::vector<int> filhos;
};

struct TnFuncaoInterna {
  std::string_view nome;
  TnTipoNo tipo = TnTipoNo::Numero;
  int minimo;
  int maximo;  // -1: any number
  TnComparacao comparacao = TnComparacao::Igual;
};

constexpr TnFuncaoInterna kFuncoesInternas[] = {
    {"condIF", TnTipoNo::CondIF, 3, 3},
    {"condAND", TnTipoNo::CondAND, 2, 2},
    {"condOR", TnTipoNo::CondOR, 2, 2},
    {"condMAIOR", TnTipoNo::CondComparar, 2, 2, TnComparacao::Maior},
    {"condMAIORIGUAL", TnTipoNo::CondComparar, 2, 2, TnComparacao::MaiorIgual},
    {"condMENOR", TnTipoNo::CondComparar, 2, 2, TnComparacao::Menor},
    {"condMENORIGUAL", TnTipoNo::CondComparar, 2, 2, TnComparacao::MenorIgual},
    {"condIGUAL", TnTipoNo::CondComparar, 2, 2, TnComparacao::Igual},
    {"condIN", TnTipoNo::CondIN, 2, -1},
    {"condBETWEEN", TnTipoNo::CondBETWEEN, 3, 3},
    {"EventoValor", TnTipoNo::EventoValor, 1, 1},
    {"EventoBase", TnTipoNo::EventoBase, 1, 1},
    {"EventoReferencia", TnTipoNo::EventoReferencia, 1, 1},
    {"EventoTipo", TnTipoNo::EventoTipo, 2, 2},
    {"HorasDiurnasSituacao", TnTipoNo::HorasDiurnasSituacao, 1, 1},
    {"HorasNoturnasSituacao", TnTipoNo::HorasNoturnasSituacao, 1, 1},
    {"DiasAfastamentoNoAno", TnTipoNo::DiasAfastamentoNoAno, 1, 1},
};

const TnFuncaoInterna* FuncaoInterna(std::string_view nome) {
  for (const TnFuncaoInterna& f : kFuncoesInternas)
    if (IguaisSemCaixa(f.nome, nome)) return &f;
  return nullptr;
}

bool NomeDeEvento(TnTipoNo tipo) {
  return tipo == TnTipoNo::EventoValor || tipo == TnTipoNo::EventoBase || tipo == TnTipoNo::EventoReferencia ||
         tipo == TnTipoNo::EventoTipo;
}

// The vocabulary's variables by every name a formula may use for them.
const std::map<std::string, std::string, TnMenorSemCaixa>& VariaveisDoVocabulario() {
  static const std::map<std::string, std::string, TnMenorSemCaixa> variaveis = [] {
    std::map<std::string, std::string, TnMenorSemCaixa> m;
    for (const TnItemFormula& item : ItensFormula())
      if (item.tipo == TnTipoItemFormula::Variavel) {
        m.emplace(item.textoInserir, item.nome);
        m.emplace("v" + item.nome, item.nome);
      }
    return m;
  }();
  return variaveis;
}

bool EhNumeroInteiro(const TnDecimal& v) {
  return v == v.Arredondar(0, TnArredondamento::Truncar) && v >= TnDecimal(std::numeric_limits<int>::min()) &&
         v <= TnDecimal(std::numeric_limits<int>::max());
}

// The two runs of operators of the same precedence.
bool Aditiva(TnTipoNo tipo) { return tipo == TnTipoNo::Soma || tipo == TnTipoNo::Subtracao; }
bool MesmaCadeia(TnTipoNo tipo, bool aditiva) {
  return aditiva ? Aditiva(tipo) : tipo == TnTipoNo::Produto || tipo == TnTipoNo::Quociente;
}

}  // namespace

struct TnFormula::TImpl {
  std::string texto;
  std::vector<TnNo> nos;
  int raiz = 0;
  std::set<int> eventos;
};

namespace {

// ---- Parser ----
//   expressao := soma (comparacao soma)*
//   soma      := termo (('+' | '-') termo)*
//   termo     := unario (('*' | '/') unario)*
//   unario    := ('-' | '+') unario | primario
//   primario  := numero | texto | '(' expressao ')' | nome ['(' [expressao (';' expressao)*] ')']
class TnParser {
 public:
  TnParser(std::vector<TnToken> tokens, TnFormula::TImpl& f) : tk_(std::move(tokens)), f_(f) {}

  void Compilar() {
    if (Atual().tipo == TnTok::Fim) throw EnFormula("Fórmula vazia", 1, 1);
    f_.raiz = Expressao();
    if (Atual().tipo == TnTok::FechaP) Falhar(Atual(), "Parêntese fechado sem o de abertura");
    if (Atual().tipo != TnTok::Fim) Falhar(Atual(), "Texto inesperado após o fim da fórmula: " + Atual().texto);
  }

 private:
  const TnToken& Atual() const { return tk_[p_]; }
  const TnToken& Consumir() { return tk_[p_++]; }
  bool Aceitar(TnTok tipo) {
    if (Atual().tipo != tipo) return false;
    ++p_;
    return true;
  }
  [[noreturn]] static void Falhar(const TnToken& onde, const std::string& problema) {
    throw EnFormula(problema, onde.linha, onde.coluna);
  }

  // The limit is on nesting: the terms of one sum (or one product) stand at
  // the same depth, however many there are.
  int Novo(TnTipoNo tipo, const TnToken& onde, std::vector<int> filhos = {}) {
    int profundidade = 1;
    for (std::size_t k = 0; k < filhos.size(); ++k) {
      const bool mesmaCadeia = k == 0 && (Aditiva(tipo) || MesmaCadeia(tipo, false)) &&
                               MesmaCadeia(f_.nos[filhos[0]].tipo, Aditiva(tipo));
      profundidade = std::max(profundidade, profundidade_[filhos[k]] + (mesmaCadeia ? 0 : 1));
    }
    if (profundidade > kProfundidadeMaxima) Falhar(onde, "Fórmula aninhada demais");
    TnNo no;
    no.tipo = tipo;
    no.linha = onde.linha;
    no.coluna = onde.coluna;
    no.filhos = std::move(filhos);
    f_.nos.push_back(std::move(no));
    profundidade_.push_back(profundidade);
    return static_cast<int>(f_.nos.size()) - 1;
  }

  static std::optional<TnComparacao> Comparacao(TnTok tipo) {
    switch (tipo) {
      case TnTok::Igual: return TnComparacao::Igual;
      case TnTok::Diferente: return TnComparacao::Diferente;
      case TnTok::Menor: return TnComparacao::Menor;
      case TnTok::MenorIgual: return TnComparacao::MenorIgual;
      case TnTok::Maior: return TnComparacao::Maior;
      case TnTok::MaiorIgual: return TnComparacao::MaiorIgual;
      default: return std::nullopt;
    }
  }

  int Expressao() {
    int esquerda = Soma();
    while (std::optional<TnComparacao> cmp = Comparacao(Atual().tipo)) {
      const TnToken& op = Consumir();
      const int direita = Soma();
      esquerda = Novo(TnTipoNo::Comparacao, op, {esquerda, direita});
      f_.nos[esquerda].comparacao = *cmp;
    }
    return esquerda;
  }

  int Soma() {
    int esquerda = Termo();
    while (Atual().tipo == TnTok::Mais || Atual().tipo == TnTok::Menos) {
      const TnToken& op = Consumir();
      const int direita = Termo();
      esquerda = Novo(op.tipo == TnTok::Mais ? TnTipoNo::Soma : TnTipoNo::Subtracao, op, {esquerda, direita});
    }
    return esquerda;
  }

  int Termo() {
    int esquerda = Unario();
    while (Atual().tipo == TnTok::Vezes || Atual().tipo == TnTok::Barra) {
      const TnToken& op = Consumir();
      const int direita = Unario();
      esquerda = Novo(op.tipo == TnTok::Vezes ? TnTipoNo::Produto : TnTipoNo::Quociente, op, {esquerda, direita});
    }
    return esquerda;
  }

  // The parser's own recursion runs through here and Primario.
  struct TnNivel {
    TnParser& p;
    TnNivel(TnParser& parser, const TnToken& onde) : p(parser) {
      if (++p.nivel_ > kProfundidadeMaxima) Falhar(onde, "Fórmula aninhada demais");
    }
    ~TnNivel() { --p.nivel_; }
  };

  int Unario() {
    TnNivel nivel(*this, Atual());
    if (Atual().tipo == TnTok::Menos) {
      const TnToken& op = Consumir();
      return Novo(TnTipoNo::Negativo, op, {Unario()});
    }
    if (Aceitar(TnTok::Mais)) return Unario();
    return Primario();
  }

  int Primario() {
    const TnToken& tk = Atual();
    switch (tk.tipo) {
      case TnTok::Numero: {
        Consumir();
        const int no = Novo(TnTipoNo::Numero, tk);
        f_.nos[no].numero = tk.numero;
        return no;
      }
      case TnTok::Texto: {
        Consumir();
        const int no = Novo(TnTipoNo::Texto, tk);
        f_.nos[no].nome = tk.texto;
        return no;
      }
      case TnTok::AbreP: {
        Consumir();
        const int no = Expressao();
        if (!Aceitar(TnTok::FechaP)) FalharFechamento(tk);
        return no;
      }
      case TnTok::Nome:
        Consumir();
        return Atual().tipo == TnTok::AbreP ? Chamada(tk) : Nome(tk);
      case TnTok::Fim: Falhar(tk, "Fórmula incompleta: falta um valor");
      case TnTok::FechaP: Falhar(tk, "Falta um valor antes de ')'");
      default: Falhar(tk, "Falta um valor antes de '" + tk.texto + "'");
    }
  }

  // A '(' without its ')': at the end the '(' is named, elsewhere what stands
  // in the way.
  [[noreturn]] void FalharFechamento(const TnToken& abertura) const {
    if (Atual().tipo == TnTok::Fim) Falhar(abertura, "Parêntese aberto sem o de fechamento");
    Falhar(Atual(), "Esperado ')' em vez de '" + Atual().texto + "'");
  }

  int Nome(const TnToken& tk) {
    if (const TnFuncaoInterna* f = FuncaoInterna(tk.texto)) Falhar(tk, "Faltam os argumentos de " + std::string(f->nome));
    const auto& vocabulario = VariaveisDoVocabulario();
    TnTipoNo tipo = TnTipoNo::Campo;
    std::string nome = tk.texto;
    if (const auto it = vocabulario.find(tk.texto); it != vocabulario.end()) {
      tipo = TnTipoNo::Variavel;
      nome = it->second;
    } else if (tk.texto.size() > 1 && (tk.texto[0] == 'v' || tk.texto[0] == 'V')) {
      tipo = TnTipoNo::VariavelLivre;
      nome = tk.texto.substr(1);
    }
    const int no = Novo(tipo, tk);
    f_.nos[no].nome = std::move(nome);
    f_.nos[no].digitado = tk.texto;
    return no;
  }

  int Chamada(const TnToken& nome) {
    const TnToken& abertura = Consumir();
    std::vector<int> argumentos;
    if (!Aceitar(TnTok::FechaP)) {
      do argumentos.push_back(Expressao());
      while (Aceitar(TnTok::PontoVirgula));
      if (!Aceitar(TnTok::FechaP)) {
        if (Atual().tipo == TnTok::Fim) Falhar(abertura, "Parêntese aberto sem o de fechamento");
        Falhar(Atual(), "Esperado ';' ou ')' em vez de '" + Atual().texto + "'");
      }
    }
    const TnFuncaoInterna* interna = FuncaoInterna(nome.texto);
    if (!interna) {
      const int no = Novo(TnTipoNo::Funcao, nome, std::move(argumentos));
      f_.nos[no].nome = nome.texto;
      return no;
    }
    ConferirArgumentos(*interna, nome, static_cast<int>(argumentos.size()));
    const int no = Novo(interna->tipo, nome, std::move(argumentos));
    f_.nos[no].comparacao = interna->comparacao;
    f_.nos[no].digitado = std::string(interna->nome);
    if (NomeDeEvento(interna->tipo)) FixarEvento(no);
    return no;
  }

  static void ConferirArgumentos(const TnFuncaoInterna& f, const TnToken& onde, int informados) {
    if (informados >= f.minimo && (f.maximo < 0 || informados <= f.maximo)) return;
    const std::string esperados =
        f.maximo < 0 ? "ao menos " + std::to_string(f.minimo) : std::to_string(f.minimo);
    Falhar(onde, "Número de argumentos inválido em " + std::string(f.nome) + ": esperados " + esperados +
                     ", informados " + std::to_string(informados));
  }

  // The pay item's code is fixed in the text, so that the calculation order
  // sees it.
  void FixarEvento(int no) {
    const TnNo& argumento = f_.nos[f_.nos[no].filhos[0]];
    if (argumento.tipo != TnTipoNo::Numero || !EhNumeroInteiro(argumento.numero) || argumento.numero.Sinal() < 0)
      throw EnFormula(f_.nos[no].digitado + ": o código do evento deve ser um número inteiro", argumento.linha,
                      argumento.coluna);
    f_.nos[no].codigo = static_cast<int>(argumento.numero.ParaInt64());
    f_.eventos.insert(f_.nos[no].codigo);
  }

  std::vector<TnToken> tk_;
  std::size_t p_ = 0;
  TnFormula::TImpl& f_;
  std::vector<int> profundidade_;
  int nivel_ = 0;
};

// ---- Evaluation ----

TnDecimal DeVerdade(bool v) { return TnDecimal(v ? 1 : 0); }

bool Comparar(TnComparacao cmp, const TnDecimal& a, const TnDecimal& b) {
  switch (cmp) {
    case TnComparacao::Igual: return a == b;
    case TnComparacao::Diferente: return !(a == b);
    case TnComparacao::Menor: return a < b;
    case TnComparacao::MenorIgual: return a <= b;
    case TnComparacao::Maior: return a > b;
    case TnComparacao::MaiorIgual: return a >= b;
  }
  return false;
}

class TnAvaliador {
 public:
  TnAvaliador(const TnFormula::TImpl& f, ITnContextoCalculo& contexto) : f_(f), ctx_(contexto) {}

  TnDecimal Numero(int i) {
    const TnNo& no = f_.nos[i];
    switch (no.tipo) {
      case TnTipoNo::Numero: return no.numero;
      case TnTipoNo::Texto: Falhar(no, "Valor não numérico: '" + no.nome + "'");
      case TnTipoNo::Variavel: return Exigir(no, ctx_.Variavel(no.nome));
      case TnTipoNo::VariavelLivre: return Exigir(no, VariavelOuCampo(no));
      case TnTipoNo::Campo: return Exigir(no, ctx_.CampoPersonalizado(no.nome));
      case TnTipoNo::Negativo: return -Numero(no.filhos[0]);
      case TnTipoNo::Soma:
      case TnTipoNo::Subtracao:
      case TnTipoNo::Produto:
      case TnTipoNo::Quociente: return Cadeia(i);
      case TnTipoNo::Comparacao:
      case TnTipoNo::CondComparar:
        return DeVerdade(Comparar(no.comparacao, Numero(no.filhos[0]), Numero(no.filhos[1])));
      case TnTipoNo::CondIF: return Numero(Verdade(no.filhos[0]) ? no.filhos[1] : no.filhos[2]);
      case TnTipoNo::CondAND: {
        const bool a = Verdade(no.filhos[0]);
        const bool b = Verdade(no.filhos[1]);
        return DeVerdade(a && b);
      }
      case TnTipoNo::CondOR: {
        const bool a = Verdade(no.filhos[0]);
        const bool b = Verdade(no.filhos[1]);
        return DeVerdade(a || b);
      }
      case TnTipoNo::CondIN: return DeVerdade(EstaNaLista(no));
      case TnTipoNo::CondBETWEEN: return DeVerdade(EstaEntre(no));
      case TnTipoNo::EventoValor: return ctx_.EventoValor(no.codigo);
      case TnTipoNo::EventoBase: return ctx_.EventoBase(no.codigo);
      case TnTipoNo::EventoReferencia: return ctx_.EventoReferencia(no.codigo);
      case TnTipoNo::EventoTipo: return ctx_.EventoTipo(no.codigo, Inteiro(no.filhos[1], "O tipo"));
      case TnTipoNo::HorasDiurnasSituacao: return ctx_.HorasDiurnasSituacao(Situacao(no));
      case TnTipoNo::HorasNoturnasSituacao: return ctx_.HorasNoturnasSituacao(Situacao(no));
      case TnTipoNo::DiasAfastamentoNoAno: return ctx_.DiasAfastamentoNoAno(Situacao(no));
      case TnTipoNo::Funcao: return NumeroDaFuncao(no);
    }
    Falhar(no, "Expressão inválida");
  }

 private:
  [[noreturn]] static void Falhar(const TnNo& no, const std::string& problema) {
    throw EnFormula(problema, no.linha, no.coluna);
  }

  static TnDecimal Exigir(const TnNo& no, const std::optional<TnDecimal>& valor) {
    if (!valor) Falhar(no, "Variável desconhecida: " + no.digitado);
    return *valor;
  }

  std::optional<TnDecimal> VariavelOuCampo(const TnNo& no) {
    if (std::optional<TnDecimal> v = ctx_.Variavel(no.nome)) return v;
    return ctx_.CampoPersonalizado(no.digitado);
  }

  bool Verdade(int i) { return !Numero(i).EhZero(); }

  // A run of '+' and '-' (or of '*' and '/') leans left: its operators are
  // walked down the left side and applied upwards in a loop, so that a long
  // sum costs no depth of evaluation.
  TnDecimal Cadeia(int i) {
    const bool aditiva = Aditiva(f_.nos[i].tipo);
    std::vector<int> operadores;
    int esquerda = i;
    while (MesmaCadeia(f_.nos[esquerda].tipo, aditiva)) {
      operadores.push_back(esquerda);
      esquerda = f_.nos[esquerda].filhos[0];
    }
    TnDecimal valor = Numero(esquerda);
    for (auto it = operadores.rbegin(); it != operadores.rend(); ++it) {
      const TnNo& no = f_.nos[*it];
      valor = Operar(no, valor, Numero(no.filhos[1]));
    }
    return valor;
  }

  // Past the decimal range is the formula's fault, told at its operator; a
  // division by zero gives 0 and is told to the calculation.
  TnDecimal Operar(const TnNo& no, const TnDecimal& a, const TnDecimal& b) {
    try {
      switch (no.tipo) {
        case TnTipoNo::Soma: return a + b;
        case TnTipoNo::Subtracao: return a - b;
        case TnTipoNo::Produto: return a * b;
        default:
          if (b.EhZero()) ctx_.Avisar(EnFormula("Divisão por zero considerada 0", no.linha, no.coluna).what());
          return a.Dividir(b, kEscalaCalculo);
      }
    } catch (const std::overflow_error&) {
      Falhar(no, "Valor fora do limite dos números");
    }
  }

  bool EstaNaLista(const TnNo& no) {
    const TnDecimal valor = Numero(no.filhos[0]);
    for (std::size_t k = 1; k < no.filhos.size(); ++k)
      if (Numero(no.filhos[k]) == valor) return true;
    return false;
  }

  bool EstaEntre(const TnNo& no) {
    const TnDecimal valor = Numero(no.filhos[0]);
    const TnDecimal a = Numero(no.filhos[1]);
    const TnDecimal b = Numero(no.filhos[2]);
    const auto [menor, maior] = std::minmax(a, b);
    return menor <= valor && valor <= maior;
  }

  int Inteiro(int i, const std::string& oque) {
    const TnDecimal v = Numero(i);
    if (!EhNumeroInteiro(v)) Falhar(f_.nos[i], oque + " deve ser um número inteiro: " + v.ParaTexto());
    return static_cast<int>(v.ParaInt64());
  }
  int Situacao(const TnNo& no) { return Inteiro(no.filhos[0], "O código da situação"); }

  TnValorCalculo Valor(int i) {
    const TnNo& no = f_.nos[i];
    if (no.tipo == TnTipoNo::Texto) return no.nome;
    if (no.tipo == TnTipoNo::Funcao) return ValorDaFuncao(no);
    return Numero(i);
  }

  TnValorCalculo ValorDaFuncao(const TnNo& no) {
    std::vector<TnValorCalculo> argumentos;
    argumentos.reserve(no.filhos.size());
    for (int filho : no.filhos) argumentos.push_back(Valor(filho));
    std::optional<TnValorCalculo> resultado = ctx_.Funcao(no.nome, argumentos);
    if (!resultado) Falhar(no, "Função desconhecida: " + no.nome);
    return std::move(*resultado);
  }

  // A truth value counts as 1 or 0; a text or a date is refused.
  TnDecimal NumeroDaFuncao(const TnNo& no) {
    const TnValorCalculo v = ValorDaFuncao(no);
    if (const TnDecimal* d = std::get_if<TnDecimal>(&v)) return *d;
    if (const bool* b = std::get_if<bool>(&v)) return DeVerdade(*b);
    Falhar(no, "A função " + no.nome + " não retornou um número: " + DescreverValor(v));
  }

  const TnFormula::TImpl& f_;
  ITnContextoCalculo& ctx_;
};

}  // namespace

// ---- TnFormula ----

TnFormula TnFormula::Compilar(std::string_view texto) {
  auto impl = std::make_shared<TImpl>();
  impl->texto = std::string(texto);
  TnParser(TnLexico(impl->texto).Ler(), *impl).Compilar();
  return TnFormula(std::move(impl));
}

TnDecimal TnFormula::Avaliar(ITnContextoCalculo& contexto) const {
  return TnAvaliador(*impl_, contexto).Numero(impl_->raiz);
}

std::set<int> TnFormula::EventosReferidos() const { return impl_->eventos; }

const std::string& TnFormula::Texto() const { return impl_->texto; }

// ---- TnCacheFormulas ----

std::string PrefixoFormula(int codigoEvento, int tipo) {
  return "Evento " + std::to_string(codigoEvento) + ", fórmula " + TextoTipoFormula(tipo) + ": ";
}

TnCacheFormulas TnCacheFormulas::Carregar(TnDMConexao& conexao) {
  TnCacheFormulas cache;
  auto ds = ExecutarSQL(conexao, "SELECT CODIGOEVENTO, TIPO, FORMULA FROM EVENTOFORMULA");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int evento = ds->FieldByName("CODIGOEVENTO").ComoInteger();
    const std::string tipo = ds->FieldByName("TIPO").ComoString();
    const std::optional<int> numero = LerTipoFormula(tipo);
    if (!numero)
      throw EnFormula::SemPosicao("Evento " + std::to_string(evento) + ": tipo de fórmula inválido: '" + tipo + "'");
    cache.Adicionar(evento, *numero, ds->FieldByName("FORMULA").ComoString());
  }
  return cache;
}

void TnCacheFormulas::Adicionar(int codigoEvento, int tipo, std::string texto) {
  formulas_[{codigoEvento, tipo}] = TnEntrada{std::move(texto), nullptr, nullptr};
}

bool TnCacheFormulas::Tem(int codigoEvento, int tipo) const { return formulas_.contains({codigoEvento, tipo}); }

std::vector<int> TnCacheFormulas::Tipos(int codigoEvento) const {
  std::vector<int> tipos;
  for (auto it = formulas_.lower_bound({codigoEvento, std::numeric_limits<int>::min()});
       it != formulas_.end() && it->first.first == codigoEvento; ++it)
    tipos.push_back(it->first.second);
  return tipos;
}

const TnFormula& TnCacheFormulas::Compilada(int codigoEvento, int tipo, const TnEntrada& entrada) const {
  if (!entrada.formula && !entrada.erro) {
    try {
      entrada.formula = std::make_shared<const TnFormula>(TnFormula::Compilar(entrada.texto));
    } catch (const EnFormula& e) {
      entrada.erro = std::make_shared<const EnFormula>(e.Prefixado(PrefixoFormula(codigoEvento, tipo)));
    }
  }
  if (entrada.erro) throw *entrada.erro;
  return *entrada.formula;
}

const TnFormula* TnCacheFormulas::Formula(int codigoEvento, int tipo) const {
  const auto it = formulas_.find({codigoEvento, tipo});
  return it == formulas_.end() ? nullptr : &Compilada(codigoEvento, tipo, it->second);
}

std::optional<TnDecimal> TnCacheFormulas::Avaliar(int codigoEvento, int tipo, ITnContextoCalculo& contexto) const {
  const TnFormula* formula = Formula(codigoEvento, tipo);
  if (!formula) return std::nullopt;
  try {
    return formula->Avaliar(contexto);
  } catch (const EnFormula& e) {
    throw e.Prefixado(PrefixoFormula(codigoEvento, tipo));
  }
}

std::set<int> TnCacheFormulas::EventosReferidos(int codigoEvento) const {
  std::set<int> eventos;
  for (int tipo : Tipos(codigoEvento)) eventos.merge(Formula(codigoEvento, tipo)->EventosReferidos());
  return eventos;
}

}  // namespace payroll
