#include "nMotorFormulas_U.h"

#include <duktape.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/framework/values/nLog_U.h"

#ifndef TAVIREL_PASTA_PACOTES_WEB
#define TAVIREL_PASTA_PACOTES_WEB "web/pacotes/node_modules"
#endif

namespace report {

namespace {

constexpr const char* kParser = "hot-formula-parser/dist/formula-parser.min.js";
// The engine lacks Reflect.construct with a new target; the package's class
// helpers then call the parent constructor directly.
constexpr const char* kPolyfill = "var window = this; var self = this; Reflect.construct.sham = true;";
// The bridge between the parser's events and the host's natives (__celula,
// __faixa, __funcao). An error value travels as {e: text} and is thrown as
// the parser's error there.
constexpr const char* kPonte = R"js(
(function (g) {
  var P = new formulaParser.Parser();
  var ids = {};
  function v(x) {
    if (x !== null && typeof x === 'object' && !(x instanceof Array) && x.e) throw Error(x.e);
    return x;
  }
  P.on('callCellValue', function (c, done) { done(v(g.__celula(c.row.index, c.column.index))); });
  P.on('callRangeValue', function (a, b, done) {
    done(v(g.__faixa(a.row.index, a.column.index, b.row.index, b.column.index)));
  });
  P.on('callFunction', function (nome, params, done) {
    if (P.getFunction(nome)) return;
    var id = ids[String(nome).toUpperCase()];
    if (id !== undefined) done(v(g.__funcao(id, params)));
  });
  g.__registrar = function (nome, id) {
    ids[nome.toUpperCase()] = id;
    P.setFunction(nome.toUpperCase(), function (params) { return v(g.__funcao(id, params)); });
  };
  g.__avaliar = function (f) {
    var r = P.parse(f);
    if (r.error) return {e: r.error};
    var x = r.result;
    if (x instanceof Date) return {d: x.getTime()};
    return {r: x};
  };
})(this);
)js";

constexpr double kMsPorDia = 86400000.0;
constexpr double kDiasAte1970 = 25569.0;  // 30/12/1899 to 01/01/1970

std::string LerArquivo(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw std::runtime_error("Motor de fórmulas não encontrado: " + caminho);
  return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string PastaPacotesWeb() {
  if (const char* pasta = std::getenv("TAVIREL_PACOTES_WEB_DIR"); pasta && *pasta) return pasta;
  return TAVIREL_PASTA_PACOTES_WEB;
}

struct TnMotorFormulas::TnEstado {
  const TnRepositorioFuncoesPlanilha& repositorio;
  duk_context* ctx = nullptr;
  std::size_t registradas = 0;  // functions of the repository set into the parser
  // The recalculation under way.
  TnControlePasta* controle = nullptr;
  TnPagina* pagina = nullptr;
  std::map<TnPosicaoCelula, int> marcas;  // 1 being evaluated, 2 done
  std::vector<TnPosicaoCelula> pilha;     // the cells being evaluated, innermost last

  explicit TnEstado(const TnRepositorioFuncoesPlanilha& r) : repositorio(r) {}
  ~TnEstado() {
    if (ctx) duk_destroy_heap(ctx);
  }

  static TnEstado& De(duk_context* ctx) {
    duk_memory_functions funcoes;
    duk_get_memory_functions(ctx, &funcoes);
    return *static_cast<TnEstado*>(funcoes.udata);
  }

  void Carregar();
  void RegistrarNovas();
  TnValorCelula AvaliarCelula(int linha, int coluna);
  TnValorCelula AvaliarFormula(const std::string& formula);
  std::string Onde() const {
    if (pilha.empty() || !pagina) return "?";
    return pagina->Nome() + "!" + LetrasDeColuna(pilha.back().second) + std::to_string(pilha.back().first + 1);
  }

  // Values between the engines. Nothing here raises a JavaScript error: a
  // native's failure goes back as an error value.
  static void EmpilharValor(duk_context* ctx, const TnValorCelula& v, bool vazioComoZero);
  static TnValorCelula LerValor(duk_context* ctx, duk_idx_t i);
  static TnArgumentoFuncao LerArgumento(duk_context* ctx, duk_idx_t i);
  static void EmpilharErro(duk_context* ctx, const std::string& erro) {
    duk_push_object(ctx);
    duk_push_string(ctx, erro.c_str());
    duk_put_prop_string(ctx, -2, "e");
  }

  static duk_ret_t Celula(duk_context* ctx);
  static duk_ret_t Faixa(duk_context* ctx);
  static duk_ret_t Funcao(duk_context* ctx);
};

void TnMotorFormulas::TnEstado::EmpilharValor(duk_context* ctx, const TnValorCelula& v, bool vazioComoZero) {
  switch (v.tipo) {
    case TnTipoValorCelula::Vazio:
      if (vazioComoZero)
        duk_push_number(ctx, 0);
      else
        duk_push_null(ctx);
      return;
    case TnTipoValorCelula::Numero: duk_push_number(ctx, v.numero); return;
    case TnTipoValorCelula::Texto: duk_push_lstring(ctx, v.texto.data(), v.texto.size()); return;
    case TnTipoValorCelula::Logico: duk_push_boolean(ctx, v.logico); return;
    case TnTipoValorCelula::Erro: EmpilharErro(ctx, v.texto); return;
  }
}

TnValorCelula TnMotorFormulas::TnEstado::LerValor(duk_context* ctx, duk_idx_t i) {
  if (duk_is_number(ctx, i)) {
    const double n = duk_get_number(ctx, i);
    if (std::isnan(n) || std::isinf(n)) return TnValorCelula::Erro("#NUM!");
    return TnValorCelula::Numero(n);
  }
  if (duk_is_string(ctx, i)) {
    duk_size_t tamanho = 0;
    const char* s = duk_get_lstring(ctx, i, &tamanho);
    return TnValorCelula::Texto(std::string(s, tamanho));
  }
  if (duk_is_boolean(ctx, i)) return TnValorCelula::Logico(duk_get_boolean(ctx, i) != 0);
  if (duk_is_object(ctx, i) && duk_is_function(ctx, i) == 0) {
    // A date: days since 30/12/1899, as the spreadsheets count them.
    duk_get_global_string(ctx, "Date");
    const bool data = duk_instanceof(ctx, i < 0 ? i - 1 : i, -1) != 0;
    duk_pop(ctx);
    if (data) {
      duk_get_prop_string(ctx, i, "getTime");
      duk_dup(ctx, i < 0 ? i - 1 : i);
      duk_call_method(ctx, 0);
      const double ms = duk_get_number(ctx, -1);
      duk_pop(ctx);
      return TnValorCelula::Numero(ms / kMsPorDia + kDiasAte1970);
    }
  }
  return {};
}

TnArgumentoFuncao TnMotorFormulas::TnEstado::LerArgumento(duk_context* ctx, duk_idx_t i) {
  TnArgumentoFuncao a;
  if (duk_is_undefined(ctx, i)) return a;
  a.presente = true;
  if (duk_is_array(ctx, i)) {
    std::vector<std::vector<TnValorCelula>> linhas;
    const duk_size_t n = duk_get_length(ctx, i);
    for (duk_size_t l = 0; l < n; ++l) {
      duk_get_prop_index(ctx, i, static_cast<duk_uarridx_t>(l));
      std::vector<TnValorCelula> linha;
      if (duk_is_array(ctx, -1)) {
        const duk_size_t m = duk_get_length(ctx, -1);
        for (duk_size_t c = 0; c < m; ++c) {
          duk_get_prop_index(ctx, -1, static_cast<duk_uarridx_t>(c));
          linha.push_back(LerValor(ctx, -1));
          duk_pop(ctx);
        }
      } else {
        linha.push_back(LerValor(ctx, -1));
      }
      duk_pop(ctx);
      linhas.push_back(std::move(linha));
    }
    a.vetor = std::move(linhas);
  } else {
    a.valor = LerValor(ctx, i);
  }
  return a;
}

duk_ret_t TnMotorFormulas::TnEstado::Celula(duk_context* ctx) {
  TnEstado& e = De(ctx);
  const int linha = duk_get_int(ctx, 0);
  const int coluna = duk_get_int(ctx, 1);
  try {
    EmpilharValor(ctx, e.AvaliarCelula(linha, coluna), true);
  } catch (const std::exception& erro) {
    fw::LogarExcecao("TnMotorFormulas", erro);
    EmpilharErro(ctx, "#ERROR!");
  }
  return 1;
}

duk_ret_t TnMotorFormulas::TnEstado::Faixa(duk_context* ctx) {
  TnEstado& e = De(ctx);
  const int l0 = duk_get_int(ctx, 0), c0 = duk_get_int(ctx, 1), l1 = duk_get_int(ctx, 2), c1 = duk_get_int(ctx, 3);
  try {
    std::vector<std::vector<TnValorCelula>> valores;
    for (int l = l0; l <= l1; ++l) {
      std::vector<TnValorCelula>& linha = valores.emplace_back();
      for (int c = c0; c <= c1; ++c) {
        linha.push_back(e.AvaliarCelula(l, c));
        if (linha.back().EhErro()) {
          EmpilharErro(ctx, linha.back().texto);
          return 1;
        }
      }
    }
    const duk_idx_t matriz = duk_push_array(ctx);
    for (std::size_t l = 0; l < valores.size(); ++l) {
      const duk_idx_t linha = duk_push_array(ctx);
      for (std::size_t c = 0; c < valores[l].size(); ++c) {
        EmpilharValor(ctx, valores[l][c], false);
        duk_put_prop_index(ctx, linha, static_cast<duk_uarridx_t>(c));
      }
      duk_put_prop_index(ctx, matriz, static_cast<duk_uarridx_t>(l));
    }
  } catch (const std::exception& erro) {
    fw::LogarExcecao("TnMotorFormulas", erro);
    EmpilharErro(ctx, "#ERROR!");
  }
  return 1;
}

duk_ret_t TnMotorFormulas::TnEstado::Funcao(duk_context* ctx) {
  TnEstado& e = De(ctx);
  const int id = duk_get_int(ctx, 0);
  const TnFuncaoPlanilha* f = e.repositorio.AcharPorIdentificador(id);
  if (!f || e.pilha.empty()) {
    EmpilharErro(ctx, "#NAME?");
    return 1;
  }
  try {
    TnParametrosFuncao parametros;
    const duk_size_t n = duk_is_array(ctx, 1) ? duk_get_length(ctx, 1) : 0;
    for (duk_size_t i = 0; i < n; ++i) {
      duk_get_prop_index(ctx, 1, static_cast<duk_uarridx_t>(i));
      parametros.push_back(LerArgumento(ctx, -1));
      duk_pop(ctx);
    }
    TnResultadoFormula resultado(e.controle, e.pagina, e.pilha.back().first, e.pilha.back().second);
    f->avaliar(resultado, parametros);
    EmpilharValor(ctx, resultado.Valor(), false);
  } catch (const std::exception& erro) {
    // The function's own failure: its cell's error, logged with the cell.
    fw::Logar(fw::TnNivelLog::Erro, "TnMotorFormulas", e.Onde() + ": " + f->nome + ": " + erro.what());
    EmpilharErro(ctx, "#ERROR!");
  }
  return 1;
}

void TnMotorFormulas::TnEstado::Carregar() {
  ctx = duk_create_heap(nullptr, nullptr, nullptr, this, nullptr);
  if (!ctx) throw std::runtime_error("Não foi possível iniciar o motor de fórmulas");
  const std::string codigo = std::string(kPolyfill) + "\n" + LerArquivo(PastaPacotesWeb() + "/" + kParser) + "\n" + kPonte;
  if (duk_peval_lstring(ctx, codigo.data(), codigo.size()) != 0) {
    const std::string erro = duk_safe_to_string(ctx, -1);
    throw std::runtime_error("Não foi possível carregar o motor de fórmulas: " + erro);
  }
  duk_pop(ctx);
  duk_push_c_function(ctx, &TnEstado::Celula, 2);
  duk_put_global_string(ctx, "__celula");
  duk_push_c_function(ctx, &TnEstado::Faixa, 4);
  duk_put_global_string(ctx, "__faixa");
  duk_push_c_function(ctx, &TnEstado::Funcao, 2);
  duk_put_global_string(ctx, "__funcao");
}

void TnMotorFormulas::TnEstado::RegistrarNovas() {
  const auto& funcoes = repositorio.Funcoes();
  for (; registradas < funcoes.size(); ++registradas) {
    duk_get_global_string(ctx, "__registrar");
    duk_push_string(ctx, funcoes[registradas].nome.c_str());
    duk_push_int(ctx, funcoes[registradas].identificador);
    if (duk_pcall(ctx, 2) != 0) fw::Logar(fw::TnNivelLog::Erro, "TnMotorFormulas", duk_safe_to_string(ctx, -1));
    duk_pop(ctx);
  }
}

TnValorCelula TnMotorFormulas::TnEstado::AvaliarFormula(const std::string& formula) {
  duk_get_global_string(ctx, "__avaliar");
  duk_push_lstring(ctx, formula.data(), formula.size());
  if (duk_pcall(ctx, 1) != 0) {
    fw::Logar(fw::TnNivelLog::Erro, "TnMotorFormulas", Onde() + ": " + duk_safe_to_string(ctx, -1));
    duk_pop(ctx);
    return TnValorCelula::Erro("#ERROR!");
  }
  TnValorCelula valor;
  if (duk_get_prop_string(ctx, -1, "e")) {
    valor = TnValorCelula::Erro(duk_safe_to_string(ctx, -1));
  } else if (duk_pop(ctx), duk_get_prop_string(ctx, -1, "d")) {
    valor = TnValorCelula::Numero(duk_get_number(ctx, -1) / kMsPorDia + kDiasAte1970);
  } else {
    duk_pop(ctx);
    duk_get_prop_string(ctx, -1, "r");
    valor = LerValor(ctx, -1);
    if (valor.EhVazio() && duk_is_null_or_undefined(ctx, -1) == 0) valor = TnValorCelula::Erro("#VALUE!");
  }
  duk_pop_2(ctx);
  return valor;
}

TnValorCelula TnMotorFormulas::TnEstado::AvaliarCelula(int linha, int coluna) {
  TnCelula* celula = pagina->Celula(linha, coluna);
  if (!celula) return {};
  if (!celula->EhFormula()) return celula->valor;
  int& marca = marcas[{linha, coluna}];
  if (marca == 2) return celula->valor;
  if (marca == 1) return TnValorCelula::Erro("#REF!");  // a cycle
  marca = 1;
  pilha.emplace_back(linha, coluna);
  TnValorCelula valor = AvaliarFormula(celula->texto.substr(1));
  pilha.pop_back();
  marcas[{linha, coluna}] = 2;
  celula->valor = valor;
  return valor;
}

TnMotorFormulas::TnMotorFormulas(const TnRepositorioFuncoesPlanilha& repositorio)
    : estado_(std::make_unique<TnEstado>(repositorio)) {
  estado_->Carregar();
}

TnMotorFormulas::~TnMotorFormulas() = default;

void TnMotorFormulas::Recalcular(TnControlePasta& controle) {
  for (std::size_t i = 0; i < controle.Pasta().Paginas().size(); ++i) RecalcularPagina(controle, static_cast<int>(i));
}

void TnMotorFormulas::RecalcularPagina(TnControlePasta& controle, int pagina) {
  TnEstado& e = *estado_;
  e.RegistrarNovas();
  e.controle = &controle;
  e.pagina = &controle.Pasta().Paginas().at(static_cast<std::size_t>(pagina));
  e.marcas.clear();
  e.pilha.clear();
  struct Limpar {
    TnEstado& e;
    ~Limpar() {
      e.controle = nullptr;
      e.pagina = nullptr;
      e.pilha.clear();
    }
  } limpar{e};
  for (auto& [pos, celula] : e.pagina->Celulas())
    if (celula.EhFormula()) e.AvaliarCelula(pos.first, pos.second);
}

}  // namespace report
