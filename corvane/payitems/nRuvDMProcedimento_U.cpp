#include "nRuvDMProcedimento_U.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/formulas/nCatalogoProcedimento_U.h"
#include "platform/payroll/formulas/nScriptProcedimento_U.h"

namespace corvane {

using namespace fw;

namespace {

// The highest number in use comes first; no row for an empty table.
constexpr const char* kTextoProcedimento01 =
    "SELECT {LIMIT(1)} P.CODIGOPROCED FROM PROCEDIMENTO P ORDER BY P.CODIGOPROCED DESC";

// ---------------------------------------------------------------- script text

// Code points of UTF-8 text; a byte that starts no valid sequence stands for
// itself as U+FFFD, so that columns still advance one per byte.
std::u32string Decodificar(std::string_view texto) {
  std::u32string cps;
  cps.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const unsigned char b = static_cast<unsigned char>(texto[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool valido = extra >= 0 && i + static_cast<std::size_t>(extra) < texto.size();
    for (int k = 1; valido && k <= extra; ++k) {
      const unsigned char cont = static_cast<unsigned char>(texto[i + static_cast<std::size_t>(k)]);
      if ((cont & 0xC0) != 0x80) valido = false;
      else c = (c << 6) | (cont & 0x3F);
    }
    if (!valido) {
      cps.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    cps.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return cps;
}

// Digits, ASCII letters, '_' and the Latin-1 letters À to ÿ but × and ÷.
bool EhCaractereIdentificador(char32_t c) {
  if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_') return true;
  return c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
}

bool EhBranco(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r'; }

// Where a scan of the script stands between characters: a text in quotes
// ends with its line; the comments in braces and in (* *) may span lines.
enum class TnTrecho { Codigo, Texto, ChaveComentario, ParenComentario, LinhaComentario };

// Marks the characters of one line that are no code (quoted texts,
// comments), going on from the state the previous line left; gives the
// state the line leaves.
TnTrecho MarcarLinha(const std::u32string& t, TnTrecho estado, std::vector<bool>& neutro) {
  neutro.assign(t.size(), false);
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char32_t c = t[i];
    const char32_t prox = i + 1 < t.size() ? t[i + 1] : 0;
    switch (estado) {
      case TnTrecho::Codigo:
        if (c == U'\'') estado = TnTrecho::Texto;
        else if (c == U'{') estado = TnTrecho::ChaveComentario;
        else if (c == U'(' && prox == U'*') estado = TnTrecho::ParenComentario;
        else if (c == U'/' && prox == U'/') estado = TnTrecho::LinhaComentario;
        else break;
        neutro[i] = true;
        if (estado == TnTrecho::ParenComentario) neutro[++i] = true;
        break;
      case TnTrecho::Texto:
        // A doubled quote reads as a closing quote and an opening one.
        neutro[i] = true;
        if (c == U'\'') estado = TnTrecho::Codigo;
        break;
      case TnTrecho::ChaveComentario:
        neutro[i] = true;
        if (c == U'}') estado = TnTrecho::Codigo;
        break;
      case TnTrecho::ParenComentario:
        neutro[i] = true;
        if (c == U'*' && prox == U')') {
          neutro[++i] = true;
          estado = TnTrecho::Codigo;
        }
        break;
      case TnTrecho::LinhaComentario: neutro[i] = true; break;
    }
  }
  return estado == TnTrecho::Texto || estado == TnTrecho::LinhaComentario ? TnTrecho::Codigo : estado;
}

// The completion word an identifier names, compared without regard to case.
const payroll::TnPalavraProcedimento* PalavraDoIdentificador(const std::u32string& identificador) {
  std::string ascii;
  for (const char32_t c : identificador) {
    if (c >= 0x80) return nullptr;  // the words are all ASCII
    ascii.push_back(static_cast<char>(c));
  }
  for (const payroll::TnPalavraProcedimento& p : payroll::PalavrasProcedimento())
    if (IguaisSemCaixa(p.inserir, ascii)) return &p;
  return nullptr;
}

TnDicaParametro DicaDe(const payroll::TnPalavraProcedimento& palavra, int parametro) {
  TnDicaParametro dica{.funcao = std::string(palavra.inserir), .parametro = parametro, .linhas = {}};
  if (IguaisSemCaixa(palavra.inserir, "ANO"))
    dica.linhas = {std::string(payroll::kDicaParametrosProcedimento), std::string(payroll::kDicaParametroAno)};
  return dica;
}

// A word of a script, outside quotes and comments, with where it stands.
struct TnPalavraScript {
  int linha;
  int inicio;  // code point of its first character
  int fim;     // just past its last
  std::string minuscula;
};

std::vector<TnPalavraScript> PalavrasDoScript(std::string_view texto, std::vector<int>& tamanhos) {
  std::vector<TnPalavraScript> palavras;
  TnTrecho estado = TnTrecho::Codigo;
  std::vector<bool> neutro;
  int numero = 0;
  for (std::size_t de = 0;; ++numero) {
    const std::size_t nl = texto.find('\n', de);
    std::string_view linha = texto.substr(de, nl == std::string_view::npos ? std::string_view::npos : nl - de);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    const std::u32string t = Decodificar(linha);
    tamanhos.push_back(static_cast<int>(t.size()));
    estado = MarcarLinha(t, estado, neutro);
    for (std::size_t i = 0; i < t.size();) {
      if (neutro[i] || !EhCaractereIdentificador(t[i])) {
        ++i;
        continue;
      }
      std::size_t j = i;
      std::string minuscula;
      while (j < t.size() && !neutro[j] && EhCaractereIdentificador(t[j])) {
        const char32_t c = t[j++];
        // Only ASCII matters: the block words are ASCII.
        minuscula.push_back(c < 0x80 ? static_cast<char>(c >= U'A' && c <= U'Z' ? c + 32 : c) : '?');
      }
      palavras.push_back({numero, static_cast<int>(i), static_cast<int>(j), std::move(minuscula)});
      i = j;
    }
    if (nl == std::string_view::npos) break;
    de = nl + 1;
  }
  return palavras;
}

// The words "end" closes.
bool AbreBloco(const std::string& p) { return p == "begin" || p == "case" || p == "try"; }

}  // namespace

// ---------------------------------------------------------------- the editor's answers

std::optional<int> ProximoCodigoProcedimento(std::optional<int> maiorEmUso) {
  if (!maiorEmUso) return 1;
  if (*maiorEmUso >= kMaiorCodigoProcedimento) return std::nullopt;
  return std::max(*maiorEmUso, 0) + 1;
}

std::optional<TnDicaParametro> DicaParametroProcedimento(std::string_view linha, int coluna) {
  const std::u32string t = Decodificar(linha);
  std::vector<bool> neutro;
  MarcarLinha(t, TnTrecho::Codigo, neutro);
  int x = std::min(std::max(coluna, 0), static_cast<int>(t.size())) - 1;
  int virgulas = 0;
  const auto codigo = [&](int i, char32_t c) { return !neutro[static_cast<std::size_t>(i)] && t[static_cast<std::size_t>(i)] == c; };
  while (x >= 0) {
    if (codigo(x, U',')) {
      ++virgulas;
      --x;
    } else if (codigo(x, U')')) {
      // The whole group, with the groups inside it.
      int nivel = 1;
      for (--x; x >= 0 && nivel > 0; --x) {
        if (codigo(x, U')')) ++nivel;
        else if (codigo(x, U'(')) --nivel;
      }
    } else if (codigo(x, U'(')) {
      int fim = x - 1;
      while (fim >= 0 && (neutro[static_cast<std::size_t>(fim)] || EhBranco(t[static_cast<std::size_t>(fim)]))) --fim;
      int inicio = fim;
      while (inicio >= 0 && !neutro[static_cast<std::size_t>(inicio)] &&
             EhCaractereIdentificador(t[static_cast<std::size_t>(inicio)]))
        --inicio;
      if (inicio < fim) {
        const std::u32string nome = t.substr(static_cast<std::size_t>(inicio + 1), static_cast<std::size_t>(fim - inicio));
        if (const payroll::TnPalavraProcedimento* p = PalavraDoIdentificador(nome)) return DicaDe(*p, virgulas);
      }
      // Another call's list, or a plain group: its commas were not ours.
      virgulas = 0;
      x = inicio < fim ? inicio : x - 1;
    } else {
      --x;
    }
  }
  return std::nullopt;
}

TnPosicaoTexto SaltarBeginEnd(std::string_view texto, TnPosicaoTexto cursor) {
  std::vector<int> tamanhos;
  const std::vector<TnPalavraScript> palavras = PalavrasDoScript(texto, tamanhos);
  // The word the caret is in, else the one it ends.
  std::optional<std::size_t> atual;
  for (std::size_t i = 0; i < palavras.size(); ++i) {
    const TnPalavraScript& p = palavras[i];
    if (p.linha != cursor.linha) continue;
    if (p.inicio <= cursor.coluna && cursor.coluna < p.fim) {
      atual = i;
      break;
    }
    if (p.fim == cursor.coluna) atual = i;
  }
  if (!atual) return cursor;
  const std::string& palavra = palavras[*atual].minuscula;
  const auto inicioDe = [&](std::size_t i) { return TnPosicaoTexto{palavras[i].linha, palavras[i].inicio}; };
  if (palavra == "begin") {
    int nivel = 1;
    for (std::size_t i = *atual + 1; i < palavras.size(); ++i) {
      if (AbreBloco(palavras[i].minuscula)) ++nivel;
      else if (palavras[i].minuscula == "end" && --nivel == 0) return inicioDe(i);
    }
    return {static_cast<int>(tamanhos.size()) - 1, tamanhos.back()};
  }
  if (palavra == "end") {
    int nivel = 1;
    for (std::size_t i = *atual; i-- > 0;) {
      if (palavras[i].minuscula == "end") ++nivel;
      else if (AbreBloco(palavras[i].minuscula) && --nivel == 0) return inicioDe(i);
    }
    return {0, 0};
  }
  return cursor;
}

TnLinhaInserida InserirRegraNaLinha(std::string_view linha, int coluna, std::string_view regra) {
  const int tamanho = static_cast<int>(ContarCaracteresUTF8(linha));
  const int onde = std::min(std::max(coluna, 0), tamanho);
  const std::size_t byte = BytePeloCaractereUTF8(linha, static_cast<std::size_t>(onde));
  return {std::string(linha.substr(0, byte)) + std::string(regra) + std::string(linha.substr(byte)),
          onde + static_cast<int>(ContarCaracteresUTF8(regra))};
}

std::vector<TnGrupoInsercao> GruposRegrasProcedimento() {
  TnGrupoInsercao grupo{.legenda = kMenuRegrasProcedimento, .dica = {}, .itens = {}};
  for (const payroll::TnRegraProcedimento& r : payroll::RegrasProcedimento())
    grupo.itens.push_back({.nome = r.regra, .legenda = r.regra, .dica = r.doc, .texto = r.regra});
  return {std::move(grupo)};
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosProcedimento{.categoria = menu::kCalculo,
                                           .caption = "Procedimentos",
                                           .ordem = 110,
                                           .tabela = "PROCEDIMENTO",
                                           .sql = "SELECT T.* FROM PROCEDIMENTO T ORDER BY T.CODIGOPROCED"};

// Ctrl+J: the constructs the calculation's interpreter runs ("|" is where
// the caret goes).
std::vector<std::pair<std::string, std::string>> ModelosScript() {
  return {{"b", "begin\n  |\nend;"},
          {"ifb", "if | then\nbegin\n\nend;"},
          {"ifeb", "if | then\nbegin\n\nend\nelse\nbegin\n\nend;"},
          {"forb", "for | :=  to  do\nbegin\n\nend;"},
          {"fordb", "for | :=  downto  do\nbegin\n\nend;"},
          {"whileb", "while | do\nbegin\n\nend;"},
          {"repeatu", "repeat\n  |\nuntil ;"},
          {"caseb", "case | of\n  : ;\nelse\n  ;\nend;"}};
}
}  // namespace

// ---------------------------------------------------------------- editing module

TnRuvDMProcedimento::~TnRuvDMProcedimento() = default;

void TnRuvDMProcedimento::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  TnEditorScript editor{.campo = "DETALHPROCED",
                        .linguagem = "pascal",
                        .fonte = kFonteScriptProcedimento,
                        .tamanhoFonte = kTamanhoFonteScriptProcedimento,
                        .palavras = {},
                        .disparaCompletar = ".",
                        .dicaParametro = DicaParametroProcedimento,
                        .saltarBloco = SaltarBeginEnd,
                        .modelos = ModelosScript()};
  for (const payroll::TnPalavraProcedimento& p : payroll::PalavrasProcedimento())
    editor.palavras.push_back({std::string(p.inserir), std::string(p.exibir)});
  DeclararEditorScript(*this, std::move(editor));
  OferecerMenuInsercao(*this, {.nome = kMenuRegrasProcedimento,
                               .campo = "DETALHPROCED",
                               .legenda = std::string(payroll::kItemMenuRegras),
                               .legendaDialogo = std::string(payroll::kLegendaDialogoRegras),
                               .colunasDialogo = {kColunaRegra, kColunaDocRegra},
                               .grupos = GruposRegrasProcedimento});
}

void TnRuvDMProcedimento::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo && nClientDataSet().State() == TnDataSetState::dsInsert) ProporCodigo();
}

// The highest number in use plus 1, past the numbers of the rows this
// module holds and has not saved yet.
void TnRuvDMProcedimento::ProporCodigo() {
  TnField& codigo = nClientDataSet().FieldByName("CODIGOPROCED");
  if (!codigo.EhNulo() || !TemContexto() || !Contexto().TemConexao()) return;
  if (!procedimento01_) procedimento01_ = ExecutarSQL(Contexto().Conexao(), kSQLProcedimento01);
  else RefreshSQL(*procedimento01_);
  std::optional<int> maior;
  if (!procedimento01_->IsEmpty()) maior = procedimento01_->FieldByName("CODIGOPROCED").ComoInteger();
  std::optional<int> proposto = ProximoCodigoProcedimento(maior);
  while (proposto && !nClientDataSet().Lookup("CODIGOPROCED", {TnValor(static_cast<std::int16_t>(*proposto))},
                                              "CODIGOPROCED").empty())
    proposto = ProximoCodigoProcedimento(*proposto);
  if (proposto) codigo.DefinirValor(static_cast<std::int16_t>(*proposto));
}

void TnRuvDMProcedimento::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarScript();
}

// A blank script is a procedure without one, as the calculation reads it.
void TnRuvDMProcedimento::ChecarScript() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& script = ds.FieldByName("DETALHPROCED");
  const std::string texto = script.EhNulo() ? std::string() : script.ComoString();
  if (texto.find_first_not_of(" \t\r\n") == std::string::npos) return;
  const TnField& codigo = ds.FieldByName("CODIGOPROCED");
  try {
    payroll::TnScriptProcedimento::Compilar(codigo.EhNulo() ? 0 : codigo.ComoInteger(), texto);
  } catch (const payroll::EnScript& e) {
    throw EnField("DETALHPROCED", e.what());
  }
}

// Also while importing: a pay item must never name a procedure that is gone.
void TnRuvDMProcedimento::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  ChecarEventosUsando(nClientDataSet().FieldByName("CODIGOPROCED").Valor());
}

// Again in the save's transaction: a pay item may have taken the procedure
// since the row was deleted on the screen.
void TnRuvDMProcedimento::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) ChecarEventosUsando(PegarValorDelta(delta, "CODIGOPROCED"));
}

void TnRuvDMProcedimento::ChecarEventosUsando(const TnValor& codigoProced) {
  if (codigoProced.EhNulo() || !TemContexto() || !Contexto().TemConexao()) return;
  if (PegarTemRegistro(Contexto().Conexao(), "EVENTO", "CODIGOEVENTO", "CODIGOPROCED = :CODIGOPROCED",
                       {{"CODIGOPROCED", codigoProced}}))
    throw std::runtime_error(kMsgProcedimentoEmUso);
}

}  // namespace corvane

namespace nRuvDMProcedimento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLProcedimento01, corvane::kTextoProcedimento01}}},
                                   fw::Classe<corvane::TnRuvDMProcedimento>(corvane::kFatosProcedimento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcedimento_U
