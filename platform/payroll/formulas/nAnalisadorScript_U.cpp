#include "nAnalisadorScript_U.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "nFuncoesScript_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll::script {

using namespace fw;

namespace {

// Deeper nesting than any real procedure needs; it keeps the parser's and the
// evaluator's recursion far from the stack's end.
constexpr int kAninhamentoMaximo = 256;
// Left-leaning chains ("a + b + c + ...") grow the tree without recursion in
// the parser; the evaluator still walks them recursively.
constexpr int kProfundidadeMaxima = 2048;

constexpr const char* kPalavrasReservadas[] = {
    "and", "begin", "break", "case", "continue", "div", "do", "downto", "else", "end", "exit", "false",
    "for", "if", "mod", "not", "of", "or", "repeat", "then", "to", "true", "until", "var", "while", "xor"};

bool EhReservada(std::string_view nome) {
  for (const char* p : kPalavrasReservadas)
    if (IguaisSemCaixa(p, nome)) return true;
  return false;
}

std::optional<TnTipoVariavel> TipoPorNome(std::string_view nome) {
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

class TnAnalisador {
 public:
  TnAnalisador(std::vector<TnLexema> lexemas, TnProgramaScript& programa)
      : lx_(std::move(lexemas)), programa_(programa) {}

  void Programa() {
    while (EhPalavra("var")) Declaracoes();
    programa_.comandos = Comandos();
    // Pascal ignores whatever follows the final "end.".
    if (Atual().tipo == TnToken::Ponto && i_ > 0 && IguaisSemCaixa(lx_[i_ - 1].texto, "end") &&
        lx_[i_ - 1].tipo == TnToken::Nome)
      return;
    if (Atual().tipo != TnToken::Fim) FalharEsperado("';' ou o fim do procedimento");
  }

 private:
  // Counts recursion of the parser: nesting deeper than kAninhamentoMaximo is refused.
  class TnGuarda {
   public:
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
      for (const TnLexema& n : nomes) Declarar(n, *t);
      Exigir(TnToken::PontoVirgula, ";");
      // A script of bare statements may follow its declarations without "begin".
    } while (Atual().tipo == TnToken::Nome && !EhReservada(Atual().texto) &&
             (Proximo().tipo == TnToken::DoisPontos || Proximo().tipo == TnToken::Virgula));
  }

  void Declarar(const TnLexema& nome, TnTipoVariavel tipo) {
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
    return Atual().tipo == TnToken::Fim || Atual().tipo == TnToken::Ponto || EhPalavra("end") ||
           EhPalavra("until") || EhPalavra("else");
  }

  std::vector<TnPComando> Comandos() {
    std::vector<TnPComando> lista;
    for (;;) {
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
      if (lacos_ == 0) Falhar(pos, "'" + Atual().texto + "' fora de um laço");
      return Salto(EhPalavra("break") ? TnFluxo::Interromper : TnFluxo::Continuar);
    }
    if (EhReservada(Atual().texto)) FalharEsperado("um comando");
    if (Proximo().tipo == TnToken::Atribuir) return Atribuicao();
    if ((EhPalavra("Inc") || EhPalavra("Dec")) && Proximo().tipo == TnToken::AbreP) return IncDec();
    return ChamadaComando();
  }

  TnPComando Bloco() {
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
    if (EhPalavra("else")) {
      Consumir();
      c->senao = Comando();
    }
    return c;
  }

  TnPComando CorpoDeLaco() {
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
    if (AcharAlvo(nome.texto)) {
      Consumir();
      FalharEsperado("':='");
    }
    auto c = Novo<TnChamadaComando>(nome.pos);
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
    if (const std::optional<TnOperador> op = Relacional()) {
      const TnPos pos = Consumir().pos;
      e = Binario(pos, *op, std::move(e), Simples());
    }
    return e;
  }

  TnPExpr Simples() {
    TnPExpr e = Termo();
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
        e = Binario(pos, TnOperador::Xor, std::move(e), Termo());
      } else {
        return e;
      }
    }
  }

  TnPExpr Termo() {
    TnPExpr e = Fator();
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
    e->operando = Fator();
    const int p = e->operando->profundidade + 1;
    return NovoExpr(pos, std::move(e), p);
  }

  TnPExpr Fator() {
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
    int p = 0;
    for (const TnPExpr& a : args) p = std::max(p, a->profundidade);
    return p + 1;
  }

  void AnotarEvento(const TnFuncaoInterna* f, const std::vector<TnPExpr>& args) {
    if (!NomeaEvento(f) || args.empty()) return;
    const auto* lit = dynamic_cast<const TnLiteral*>(args[0].get());
    if (!lit) return;
    const auto* d = std::get_if<TnDecimal>(&lit->valor);
    if (d && EhInteiro(*d) && *d >= TnDecimal(0) && *d <= TnDecimal(2147483647))
      programa_.eventos.insert(static_cast<int>(d->ParaInt64()));
  }

  TnPExpr Nome() {
    const TnLexema nome = Consumir();
    const bool comParenteses = Atual().tipo == TnToken::AbreP;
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

void AnalisarScript(std::vector<TnLexema> lexemas, TnProgramaScript& programa) {
  TnAnalisador(std::move(lexemas), programa).Programa();
}

}  // namespace payroll::script
